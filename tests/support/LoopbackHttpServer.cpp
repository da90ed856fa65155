/*
 * Answers each loopback connection once its request head is complete. The constructor gathers a
 * socket's bytes in buffers_ until the first blank line. Answer then records the path and user
 * agent, looks up the route and writes the status line, headers and body. SendEndless keeps an
 * endless body topped up from bytesWritten. Every reply says Connection: close, and on disconnect
 * a socket leaves buffers_ and is deleted later.
 */
#include "LoopbackHttpServer.h"

#include <QTcpSocket>

namespace zorb3d::testing {
namespace {

QByteArray ReasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      // Any code not listed gets a generic phrase, e.g. 418 gives "HTTP/1.1 418 Status".
      return "Status";
  }
}

// One chunk of a chunked body; an empty one ends the body.
QByteArray Chunk(const QByteArray& data) { return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n"; }

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
  server_.listen(QHostAddress::LocalHost);
  QObject::connect(&server_, &QTcpServer::newConnection, [this] {
    // One newConnection signal can stand for several waiting connections, so all of them are taken
    // here.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      // The socket is the context object, so both handlers go away with it.
      QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
        buffers_.remove(socket);
        socket->deleteLater();
      });
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        // Only the head is awaited. The clear drops any bytes after it, so a request body is never
        // read.
        if (const qsizetype end = buffer.indexOf("\r\n\r\n"); end >= 0) {
          const QByteArray head = buffer.left(end);
          buffer.clear();
          Answer(socket, head);
        }
      });
    }
  });
}

LoopbackHttpServer::~LoopbackHttpServer() { server_.close(); }

QString LoopbackHttpServer::BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(Port()); }

void LoopbackHttpServer::Answer(QTcpSocket* socket, const QByteArray& head) {
  // Splitting on '\n' leaves a '\r' on each line, which the trimmed() calls remove.
  const QList<QByteArray> lines = head.split('\n');
  // For "GET /a HTTP/1.1" the path is "/a". value() gives an empty path when the line has fewer
  // parts.
  const QList<QByteArray> request = lines.value(0).trimmed().split(' ');
  const QString path = QString::fromLatin1(request.value(1));
  requestedPaths << path;
  QByteArray agent;
  // The header name is matched in any case, and mid(11) skips "user-agent:". The last such header
  // wins. A request without one still adds an empty entry, so userAgents stays in step with
  // requestedPaths.
  for (const QByteArray& line : lines)
    if (line.toLower().startsWith("user-agent:")) agent = line.mid(11).trimmed();
  userAgents << agent;

  const HttpResponse response = routes_.value(path, HttpResponse{404, "not here"});
  QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + ReasonPhrase(response.status) + "\r\n";
  reply += "Content-Type: application/octet-stream\r\n";
  qint64 length = response.contentLength;
  // For body "abcd" the header says 4 for Whole, Cut and Hold alike, although Cut and Hold send
  // only 2 bytes. An endless body gets no header.
  if (length == kBodySize) length = response.end == BodyEnd::Endless ? kNoContentLength : response.body.size();
  if (length != kNoContentLength) reply += "Content-Length: " + QByteArray::number(length) + "\r\n";
  if (!response.location.isEmpty()) reply += "Location: " + response.location + "\r\n";
  if (response.chunked) reply += "Transfer-Encoding: chunked\r\n";
  reply += "Connection: close\r\n\r\n";
  if (response.end == BodyEnd::Endless) {
    socket->write(reply);
    // An endless route with an empty body repeats 64 KiB of 'x'.
    SendEndless(socket, response.body.isEmpty() ? QByteArray(64 * 1024, 'x') : response.body, response.chunked);
    return;
  }
  // The integer half: a 5-byte body sends its first 2 bytes.
  const QByteArray body = response.end == BodyEnd::Whole ? response.body : response.body.left(response.body.size() / 2);
  // The closing empty chunk goes only after a whole body, so a chunked Cut or Hold body stays
  // unfinished.
  if (!response.chunked)
    reply += body;
  else
    reply += Chunk(body) + (response.end == BodyEnd::Whole ? Chunk({}) : QByteArray());
  socket->write(reply);
  // Hold leaves the connection open and silent.
  if (response.end != BodyEnd::Hold) socket->disconnectFromHost();
}

void LoopbackHttpServer::SendEndless(QTcpSocket* socket, const QByteArray& body, bool chunked) {
  // A few pieces in flight at a time: more go out as the client takes them.
  auto refill = [this, socket, piece = chunked ? Chunk(body) : body] {
    // Keeps fewer than four pieces queued. With a 64 KiB piece, writing stops once 256 KiB are
    // waiting.
    while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * piece.size()) {
      // The count is shared by all connections of this server. It is checked before each write, so
      // the total can pass the cap by less than one piece.
      if (endlessBytesSent >= kEndlessCap) {
        socket->disconnectFromHost();
        return;
      }
      socket->write(piece);
      endlessBytesSent += piece.size();
    }
  };
  QObject::connect(socket, &QTcpSocket::bytesWritten, socket, refill);
  // The first call fills the queue; each bytesWritten afterwards adds more.
  refill();
}

// Port 0 lets the system pick a free port. The listener is closed before returning, so nothing
// listens there.
quint16 LoopbackHttpServer::ClosedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  const quint16 port = probe.serverPort();
  probe.close();
  return port;
}

}  // namespace zorb3d::testing
