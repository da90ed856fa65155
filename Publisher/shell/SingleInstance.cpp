/*
 * Keeps one publisher per user: the socket name lies in an owner-only folder, PublisherIsRunning
 * tries to connect to it, and Claim listens on it unless a publisher already answers, closing each
 * connection that arrives.
 */
#include "SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace zorb3d {

QString PublisherSocketName() {
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  // Example: with no usable runtime folder and uid 1000, the socket is the temp folder's
  // zorb3d-1000/TgwsMainForm.
  if (folder.isEmpty() || !QDir(folder).exists())
    folder = QDir::tempPath() + QStringLiteral("/zorb3d-%1").arg(getuid());
  else
    folder += QStringLiteral("/zorb3d");
  QDir().mkpath(folder);
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return folder + QStringLiteral("/TgwsMainForm");
}

bool PublisherIsRunning() {
  QLocalSocket socket;
  socket.connectToServer(PublisherSocketName());
  // Waits up to 500 ms, so a start with no publisher running is held up by at most that.
  const bool answered = socket.waitForConnected(500);
  socket.abort();
  return answered;
}

SingleInstance::SingleInstance(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
  // Restricts the socket to the same user.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
}

bool SingleInstance::Claim() {
  if (PublisherIsRunning()) return false;
  const QString name = PublisherSocketName();
  QLocalServer::removeServer(name);  // a socket left by a publisher that crashed
  if (!server_->listen(name)) return true;
  // Probes only connect; close what arrives.
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      socket->disconnectFromServer();
    }
  });
  return true;
}

}  // namespace zorb3d
