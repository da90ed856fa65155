#pragma once
// The HTTP download of one URL into a folder, under the URL's last segment. The copy waits in
// an event loop, so windows keep painting, and reports through signals.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QUrl>

namespace zorb3d {

// True when a redirect from `from` to `to` may be followed: within the same origin, or to https
// on the same host.
bool RedirectAllowed(const QUrl& from, const QUrl& to);

class WebCopy : public QObject {
  Q_OBJECT
 public:
  static constexpr char kUserAgent[] = "WebCopy";

  explicit WebCopy(QObject* parent = nullptr);

  // Downloads `url` into `folder` and returns once the copy has ended: true when the file is
  // complete. The data goes to a temporary file that takes the target's name only when complete;
  // the previous file of that name is removed first, so the target exists only after a copy
  // that succeeded. A body may hold at most `maxBytes`, and exactly what its Content-Length
  // announces: a larger one fails as soon as that shows, before its excess is read; a shorter
  // one is not complete.
  bool Copy(const QUrl& url, const QString& folder, qint64 maxBytes);
  // Ends a running copy without a report.
  void Abort();
  // A transfer that receives nothing for this long ends as failed (one minute unless set).
  void SetStallTimeout(int milliseconds) { stallTimeoutMs_ = milliseconds; }
  bool Running() const { return reply_ != nullptr; }

 signals:
  // No connection to the server.
  void ConnectError();
  // The server answered with an HTTP error status.
  void ErrorCode(int code);
  // Any other failure: the transfer broke off or ended short of its announced length, a redirect
  // was refused, the file could not be written.
  void ErrorInfo(int code, const QString& text);
  // The body was larger than allowed or than announced; `why` says which, with the sizes.
  void TooLarge(const QString& why);
  void CopyProgress(int fileIndex, qint64 bytesDone, qint64 bytesTotal);
  void CopyDone();

 private:
  void ReportFailure(QNetworkReply& reply);

  QNetworkAccessManager manager_;
  QPointer<QNetworkReply> reply_;
  int stallTimeoutMs_ = 60000;
  bool aborted_ = false;
  QUrl refusedRedirect_;
  QString refusedSize_;
};

}  // namespace zorb3d
