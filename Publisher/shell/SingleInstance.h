#pragma once
// The publisher's presence signal: a per-user local socket named after its main window class.
#include <QObject>
#include <QString>

class QLocalServer;

namespace zorb3d {

// The socket the running publisher listens on ("TgwsMainForm" in a per-user folder).
QString PublisherSocketName();

// True when a publisher answers on the socket.
bool PublisherIsRunning();

// Holds the socket for the life of the publisher.
class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(QObject* parent = nullptr);
  // False when another publisher already answers. A socket that cannot be created is not
  // a reason to refuse the start: the publisher then just cannot be seen by others.
  bool Claim();

 private:
  QLocalServer* server_;
};

}  // namespace zorb3d
