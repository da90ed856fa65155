#pragma once
// A folder served over HTTP on a free loopback port (serve-folder.js) for as long as the object
// lives.
#include <QProcess>
#include <QString>

namespace web_testing {

class LoopbackServer {
 public:
  explicit LoopbackServer(const QString& folder);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // 0 when the server did not start.
  int port() const { return port_; }
  // http://127.0.0.1:<port>/ followed by the encoded relative path.
  QString url(const QString& relativePath) const;

 private:
  QProcess process_;
  int port_ = 0;
};

}  // namespace web_testing
