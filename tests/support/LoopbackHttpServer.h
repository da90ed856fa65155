#pragma once
// A small HTTP server on the loopback interface for download tests: serves given bodies and
// status codes per path, can break a body off halfway, and records what was asked.
#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

namespace zorb3d::testing {

// How the body ends: whole, or announced whole and broken off after its first half, the
// connection then closed (Cut) or kept open without another byte (Hold).
enum class BodyEnd { Whole, Cut, Hold };

struct HttpResponse {
  HttpResponse(int status = 200, QByteArray body = {}, QByteArray location = {}, BodyEnd end = BodyEnd::Whole)
      : status(status), body(std::move(body)), location(std::move(location)), end(end) {}
  int status;
  QByteArray body;
  QByteArray location;  // a Location header, for redirects
  BodyEnd end;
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
