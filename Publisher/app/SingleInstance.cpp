/*
 * Keeps a single publisher running. Claim takes the lock and listens on a local socket. A later
 * copy calls AskRunningToComeForward, which sends one request line, and the holder emits
 * ComeForwardRequested for it.
 */
#include "SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace zorb3d {
namespace {

constexpr char kComeForward[] = "come-forward\n";
constexpr int kAnswerWait = 1000;

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
  // UserAccessOption restricts the socket to the current user.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
}

bool SingleInstance::Claim() {
  if (!lock_.TryAcquire()) return false;
  const QString name = PublisherSocketName();
  QLocalServer::removeServer(name);  // the lock is ours: a socket there was left by a publisher that crashed
  if (!server_->listen(name)) return true;
  // Probes only connect; a second copy sends one request line.
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        // Only a complete line equal to kComeForward counts. Anything else is dropped, and the
        // socket is disconnected after this first read either way.
        if (socket->canReadLine() && socket->readLine(64) == kComeForward) emit ComeForwardRequested();
        socket->disconnectFromServer();
      });
    }
  });
  return true;
}

bool SingleInstance::AskRunningToComeForward() {
  QLocalSocket socket;
  socket.connectToServer(PublisherSocketName());
  if (!socket.waitForConnected(kAnswerWait)) return false;
  socket.write(kComeForward);
  const bool sent = socket.waitForBytesWritten(kAnswerWait);
  // Waiting for the server to hang up gives it time to read the line; the return value depends
  // only on whether the write finished.
  socket.waitForDisconnected(kAnswerWait);
  return sent;
}

}  // namespace zorb3d
