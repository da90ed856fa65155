#pragma once
// The running publisher's side of its presence signal: it holds the lock that a second copy and
// the update checker test, and the socket on which a second copy asks it to come to the front.
#include <QObject>

#include "InstanceProbe.h"

class QLocalServer;

namespace zorb3d {

// Holds the lock and the socket for the life of the publisher.
class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(QObject* parent = nullptr);
  // False when another publisher already runs. A lock or socket that cannot be created is not
  // a reason to refuse the start: the publisher then just cannot be seen by others.
  bool Claim();
  // Asks the running publisher to bring its window to the front; false when none answered.
  static bool AskRunningToComeForward();

 signals:
  // Another copy was started: the window should come to the front.
  void ComeForwardRequested();

 private:
  PublisherLock lock_;
  QLocalServer* server_;
};

}  // namespace zorb3d
