#pragma once
// The publisher's presence signal: a lock file that the running publisher holds locked (taken
// before anything else at its start, so two publishers started at the same instant cannot both
// run) and, beside it, a per-user local socket named after its main window class, on which the
// running publisher hears a second copy ask it to come to the front.
#include <QString>

namespace zorb3d {

// The socket the running publisher listens on ("TgwsMainForm" in a per-user folder).
QString PublisherSocketName();

// The file the running publisher holds an exclusive lock on, beside the socket.
QString PublisherLockPath();

// The running publisher's lock, held while the object lives.
class PublisherLock {
 public:
  PublisherLock() = default;
  PublisherLock(const PublisherLock&) = delete;
  PublisherLock& operator=(const PublisherLock&) = delete;
  ~PublisherLock();
  // False when another publisher holds the lock. A lock file that cannot be made is no reason to
  // refuse the start: the socket probe decides then.
  bool TryAcquire();

 private:
  int fd_ = -1;
};

// True when a publisher holds the lock, or (where no lock file can be used) answers on the socket.
bool PublisherIsRunning();

}  // namespace zorb3d
