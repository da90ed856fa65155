#include "SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>

#include "InstanceProbe.h"

namespace zorb3d {

SingleInstance::SingleInstance(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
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
