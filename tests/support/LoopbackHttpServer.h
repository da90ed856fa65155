#pragma once
// A small HTTP server on the loopback interface for download tests: serves given bodies and
// status codes per path, can break a body off halfway or send it without end, can announce a
// length other than the body's or send it in chunks, and records what was asked.
#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

namespace zorb3d::testing {

// How the body ends: whole; announced whole and broken off after its first half, the connection
// then closed (Cut) or kept open without another byte (Hold); or repeated without end (Endless)
// until the client hangs up or kEndlessCap bytes went out.
enum class BodyEnd { Whole, Cut, Hold, Endless };

// What the Content-Length header announces: the body's size (none for an endless body), no
// header at all, or a given number of bytes.
inline constexpr qint64 kBodySize = -1;
inline constexpr qint64 kNoContentLength = -2;

struct HttpResponse {
  HttpResponse(int status = 200, QByteArray body = {}, QByteArray location = {}, BodyEnd end = BodyEnd::Whole,
               qint64 contentLength = kBodySize, bool chunked = false)
      : status(status),
        body(std::move(body)),
        location(std::move(location)),
        end(end),
        contentLength(contentLength),
        chunked(chunked) {}
  int status;
  QByteArray body;
  QByteArray location;  // a Location header, for redirects
  BodyEnd end;
  qint64 contentLength;
  bool chunked;  // the body in chunks (Transfer-Encoding: chunked), whatever Content-Length says
};

class LoopbackHttpServer {
 public:
  // Where an endless body stops by itself.
  static constexpr qint64 kEndlessCap = qint64(2) << 30;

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
  // The bytes of endless bodies sent so far.
  qint64 endlessBytesSent = 0;

  // A loopback port nothing listens on.
  static quint16 ClosedPort();

 private:
  void Answer(QTcpSocket* socket, const QByteArray& head);
  void SendEndless(QTcpSocket* socket, const QByteArray& piece, bool chunked);

  QHash<QString, HttpResponse> routes_;
  QHash<QTcpSocket*, QByteArray> buffers_;  // each connection's request head so far
  QTcpServer server_;                       // last: its connections go before the tables
};

}  // namespace zorb3d::testing
