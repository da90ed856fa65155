/*
 * Downloads one URL into a folder through a ReplacingFile, so the target appears only when
 * complete. Copy starts a QNetworkReply and runs a local event loop until it finishes. Lambdas on
 * the reply's signals check the announced length, stream chunks to the file within a byte bound,
 * and vet redirects. Failures are recorded in aborted_, refusedRedirect_ and refusedSize_ and,
 * after the loop, turned into at most one outcome signal by Copy or ReportFailure. Abort may be
 * called from a handler while the loop runs, and it suppresses that report.
 */
#include "WebCopy.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <algorithm>

#include "DownloadProgress.h"
#include "FileCopy.h"
#include "ReplacingFile.h"
#include "UpdatePaths.h"

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(WebCopy)
};

// These errors mean no server was reached; ReportFailure consults this only when no HTTP status
// came back.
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

// Gives 0 when there is no HTTP status, for example when the connection failed before any
// response.
int HttpStatus(const QNetworkReply& reply) {
  const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  return status.isValid() ? status.toInt() : 0;
}

// What the reply holds at most between two reads.
constexpr qint64 kReadBufferSize = qint64(1) << 20;

}  // namespace

// The host must match case-insensitively. An https target is accepted on any port; otherwise
// scheme and port must match, with 80 standing in for an unnamed port. So http to http on the same
// host with no port and port 80 passes, while http to ftp fails.
bool RedirectAllowed(const QUrl& from, const QUrl& to) {
  if (to.host().isEmpty() || to.host().compare(from.host(), Qt::CaseInsensitive) != 0) return false;
  if (to.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) return true;
  return to.scheme().compare(from.scheme(), Qt::CaseInsensitive) == 0 && to.port(80) == from.port(80);
}

WebCopy::WebCopy(QObject* parent) : QObject(parent) {}

bool WebCopy::Copy(const QUrl& url, const QString& folder, qint64 maxBytes) {
  const QString target = DownloadTarget(url, folder);
  // The download replaces an earlier one only when it is complete on disk.
  filewrite::ReplacingFile file(QFile::encodeName(target).toStdString());
  // If the temporary file cannot be made, the error is reported before any request is sent.
  if (file.Error()) {
    emit ErrorInfo(file.Error(), WriteFailureText(target, file.Error()));
    return false;
  }
  // The object serves several copies in turn, so the state from the last copy is reset.
  aborted_ = false;
  refusedRedirect_.clear();
  refusedSize_.clear();

  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kUserAgent));
  request.setRawHeader("Accept-Encoding", "identity");  // the bytes as they lie on the server
  // With this policy Qt follows a redirect only after redirectAllowed() is emitted, which the
  // redirected handler below decides.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  // The transfer ends with an error when no data arrives for stallTimeoutMs_.
  request.setTransferTimeout(stallTimeoutMs_);
  QNetworkReply* reply = manager_.get(request);
  // At most 1 MiB waits unread in memory; reading from the network pauses until drain takes bytes.
  reply->setReadBufferSize(kReadBufferSize);
  reply_ = reply;

  const QString name = url.fileName();
  bool writeFailed = false;
  // A value of -1 means no usable Content-Length.
  qint64 announced = -1;
  qint64 received = 0;
  auto refuseSize = [&](const QString& why) {
    refusedSize_ = why;
    reply->abort();
  };
  auto checkAnnounced = [&] {
    // Only a 2xx reply's Content-Length counts, so an error page's length is ignored. A size
    // already refused is not aborted twice.
    if (!refusedSize_.isEmpty() || HttpStatus(*reply) / 100 != 2) return;
    bool known = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (!known || length < 0) return;
    announced = length;
    if (announced > maxBytes)
      refuseSize(Texts::tr("%1 Is Announced at %2 Bytes, Larger than the %3 Allowed")
                     .arg(name, QString::number(announced), SizeText(maxBytes)));
  };
  auto drain = [&] {
    if (writeFailed || !refusedSize_.isEmpty() || !reply->isOpen()) return;
    // Room is the bytes still allowed. With maxBytes 65536, announced 1000 and received 600, room
    // is 400; up to 401 bytes are read, and a 401st byte refuses the body.
    const qint64 room = (announced >= 0 ? std::min(announced, maxBytes) : maxBytes) - received;
    // One byte past the room tells a body too long.
    const QByteArray chunk = reply->read(std::min(reply->bytesAvailable(), room + 1));
    if (chunk.size() > room) {
      refuseSize(announced >= 0
                     ? Texts::tr("%1 Is Longer than the %2 Bytes Announced").arg(name, QString::number(announced))
                     : Texts::tr("%1 Is Larger than the %2 Allowed").arg(name, SizeText(maxBytes)));
      return;
    }
    received += chunk.size();
    // A failed write aborts the transfer, and writeFailed stops later drains.
    if (!file.Write(chunk.constData(), std::size_t(chunk.size()))) {
      writeFailed = true;
      reply->abort();
    }
  };
  QEventLoop loop;
  connect(reply, &QNetworkReply::metaDataChanged, reply, checkAnnounced);
  connect(reply, &QNetworkReply::readyRead, reply, drain);
  // Each hop is checked against the original URL, not against the previous hop.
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
  // If the reply finished before the connection was made, finished will not come again, so the
  // loop is skipped.
  if (!reply->isFinished()) loop.exec();
  // Running() turns false here, and a later Abort finds nothing to abort.
  reply_ = nullptr;
  // This drain takes the bytes left after the last readyRead.
  if (!aborted_) drain();

  const bool transferred = !aborted_ && !writeFailed && refusedRedirect_.isEmpty() && refusedSize_.isEmpty() &&
                           reply->error() == QNetworkReply::NoError && HttpStatus(*reply) / 100 == 2;
  // A connection closed early can pass for the end of the body.
  const bool cutShort = transferred && announced >= 0 && received < announced;
  const bool ok = transferred && !cutShort;
  // Commit is tried only for a complete body; its failure is reported like a write failure.
  const bool committed = ok && file.Commit();
  if (!committed) {  // nothing of a failed copy stays while its report waits for the user
    file.Cancel();
    QFile::remove(target);  // an older download must not pass for this one
  }
  if (writeFailed || (ok && !committed)) {
    emit ErrorInfo(file.Error(), WriteFailureText(target, file.Error()));
  } else if (ok) {
    emit CopyDone();
  } else if (cutShort) {
    emit ErrorInfo(int(QNetworkReply::RemoteHostClosedError),
                   Texts::tr("%1 Ended after %2 of the %3 Bytes Announced")
                       .arg(name, QString::number(received), QString::number(announced)));
  } else {
    ReportFailure(*reply);
  }
  // Deleted here directly because the loop is over and nothing else uses the reply.
  delete reply;
  // The result is true only when the file took the target's name.
  return committed;
}

// Checks run in a fixed order: a size refusal, then a refused redirect, then the HTTP status. The
// first two abort the reply, so its error alone would hide why; an abort by Abort() reports
// nothing.
void WebCopy::ReportFailure(QNetworkReply& reply) {
  if (aborted_) return;
  if (!refusedSize_.isEmpty()) {
    emit TooLarge(refusedSize_);
    return;
  }
  if (!refusedRedirect_.isEmpty()) {
    emit ErrorInfo(int(QNetworkReply::InsecureRedirectError),
                   Texts::tr("Redirect to %1 Refused").arg(refusedRedirect_.toDisplayString()));
    return;
  }
  const int status = HttpStatus(reply);
  // A non-2xx status gives ErrorCode. No status with a connection-class error gives ConnectError.
  // Everything else gives the reply's own error text.
  if (status != 0 && status / 100 != 2) {
    emit ErrorCode(status);
  } else if (status == 0 && NoConnection(reply.error())) {
    emit ConnectError();
  } else {
    emit ErrorInfo(int(reply.error()), reply.errorString());
  }
}

void WebCopy::Abort() {
  // With no copy running this does nothing; reply_ is a QPointer and is cleared when Copy ends.
  if (!reply_) return;
  aborted_ = true;
  reply_->abort();
}

}  // namespace zorb3d
