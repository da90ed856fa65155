#pragma once
// The running publisher's side of its presence signal: it holds the socket that a second copy
// and the update checker probe.
#include <QObject>

class QLocalServer;

namespace zorb3d {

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
