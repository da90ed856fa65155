#include "WebCopy.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "FileCopy.h"
#include "ReplacingFile.h"
#include "UpdatePaths.h"

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(WebCopy)
};

bool NoConnection(QNetworkReply::NetworkError error) {
  switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
      return true;
    default:
      return false;
  }
}

int HttpStatus(const QNetworkReply& reply) {
  const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  return status.isValid() ? status.toInt() : 0;
}

}  // namespace

bool RedirectAllowed(const QUrl& from, const QUrl& to) {
  if (to.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) return true;
  return to.scheme().compare(from.scheme(), Qt::CaseInsensitive) == 0 &&
         to.host().compare(from.host(), Qt::CaseInsensitive) == 0 && to.port(80) == from.port(80);
}

WebCopy::WebCopy(QObject* parent) : QObject(parent) {}

bool WebCopy::Copy(const QUrl& url, const QString& folder) {
  const QString target = DownloadTarget(url, folder);
  // The download replaces an earlier one only when it is complete on disk.
  filewrite::ReplacingFile file(QFile::encodeName(target).toStdString());
  if (file.Error()) {
    emit ErrorInfo(file.Error(), WriteFailureText(target, file.Error()));
    return false;
  }
  aborted_ = false;
  refusedRedirect_.clear();

  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kUserAgent));
  request.setRawHeader("Accept-Encoding", "identity");  // the bytes as they lie on the server
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setTransferTimeout(stallTimeoutMs_);
  QNetworkReply* reply = manager_.get(request);
  reply_ = reply;

  bool writeFailed = false;
  auto drain = [&] {
    const QByteArray chunk = reply->readAll();
    if (!writeFailed && !file.Write(chunk.constData(), std::size_t(chunk.size()))) {
      writeFailed = true;
      reply->abort();
    }
  };
  QEventLoop loop;
  connect(reply, &QNetworkReply::readyRead, reply, drain);
  connect(reply, &QNetworkReply::redirected, reply, [this, reply, &url](const QUrl& to) {
    if (RedirectAllowed(url, to)) {
      emit reply->redirectAllowed();
    } else {
      refusedRedirect_ = to;
      reply->abort();
    }
  });
  connect(reply, &QNetworkReply::downloadProgress, this,
          [this](qint64 done, qint64 total) { emit CopyProgress(0, done, total); });
  connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  if (!reply->isFinished()) loop.exec();
  reply_ = nullptr;
  if (!aborted_) drain();

  const bool ok = !aborted_ && !writeFailed && refusedRedirect_.isEmpty() && reply->error() == QNetworkReply::NoError &&
                  HttpStatus(*reply) / 100 == 2;
  const bool committed = ok && !writeFailed && file.Commit();
  if (writeFailed || (ok && !committed)) {
    emit ErrorInfo(file.Error(), WriteFailureText(target, file.Error()));
  } else if (ok) {
    emit CopyDone();
  } else {
    ReportFailure(*reply);
  }
  delete reply;
  if (!committed) QFile::remove(target);  // an older download must not pass for this one
  return committed;
}

void WebCopy::ReportFailure(QNetworkReply& reply) {
  if (aborted_) return;
  if (!refusedRedirect_.isEmpty()) {
    emit ErrorInfo(int(QNetworkReply::InsecureRedirectError),
                   Texts::tr("Redirect to %1 Refused").arg(refusedRedirect_.toDisplayString()));
    return;
  }
  const int status = HttpStatus(reply);
  if (status != 0 && status / 100 != 2) {
    emit ErrorCode(status);
  } else if (status == 0 && NoConnection(reply.error())) {
    emit ConnectError();
  } else {
    emit ErrorInfo(int(reply.error()), reply.errorString());
  }
}

void WebCopy::Abort() {
  if (!reply_) return;
  aborted_ = true;
  reply_->abort();
}

}  // namespace zorb3d
