#pragma once
// A small HTTP server on the loopback interface for download tests: serves given bodies and
// status codes per path, can break a body off halfway, and records what was asked.
#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

namespace zorb3d::testing {

struct HttpResponse {
  HttpResponse(int status = 200, QByteArray body = {}, QByteArray location = {}, bool cutMidBody = false)
      : status(status), body(std::move(body)), location(std::move(location)), cutMidBody(cutMidBody) {}
  int status;
  QByteArray body;
  QByteArray location;  // a Location header, for redirects
  bool cutMidBody;      // announce the whole body, send half of it, close the connection
};

class LoopbackHttpServer {
 public:
  LoopbackHttpServer();
  ~LoopbackHttpServer();

  // Paths not served answer 404.
  void Serve(const QString& path, const HttpResponse& response) { routes_.insert(path, response); }
  // "http://127.0.0.1:<port>"
  QString BaseUrl() const;
  quint16 Port() const { return server_.serverPort(); }

  // Every request's path and user agent, in order.
  QStringList requestedPaths;
  QList<QByteArray> userAgents;

  // A loopback port nothing listens on.
  static quint16 ClosedPort();

 private:
  void Answer(QTcpSocket* socket, const QByteArray& head);

  QHash<QString, HttpResponse> routes_;
  QHash<QTcpSocket*, QByteArray> buffers_;  // each connection's request head so far
  QTcpServer server_;                       // last: its connections go before the tables
};

}  // namespace zorb3d::testing
