/*
 * Runs the folder-serving Node script as a child process and takes its port from the first line
 * the script prints within 20 seconds, leaving 0 otherwise. url builds loopback addresses on that
 * port, and the destructor stops the process.
 */
#include "LoopbackServer.h"

#include <QDeadlineTimer>
#include <QUrl>

namespace web_testing {

LoopbackServer::LoopbackServer(const QString& folder) {
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start(QStringLiteral(NODE_EXECUTABLE), {QStringLiteral(SERVE_FOLDER_SCRIPT), folder});
  const QDeadlineTimer deadline(20000);
  while (process_.state() != QProcess::NotRunning && !process_.canReadLine() && !deadline.hasExpired())
    process_.waitForReadyRead(int(deadline.remainingTime()));
  if (process_.canReadLine()) port_ = process_.readLine().trimmed().toInt();
}

LoopbackServer::~LoopbackServer() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  if (!process_.waitForFinished(5000)) {
    process_.kill();
    process_.waitForFinished();
  }
}

QString LoopbackServer::url(const QString& relativePath) const {
  QUrl address;
  address.setScheme(QStringLiteral("http"));
  address.setHost(QStringLiteral("127.0.0.1"));
  address.setPort(port_);
  address.setPath(u'/' + relativePath);
  // When fully encoded, a page such as "Bob's #1 part.html" sends its space and '#' as %20 and
  // %23, so the '#' reaches the server as part of the path instead of starting a fragment.
  return address.toString(QUrl::FullyEncoded);
}

}  // namespace web_testing
