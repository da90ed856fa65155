#include "InstanceProbe.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStringList>
#include <cerrno>

namespace zorb3d {

namespace {

// Makes the folder when it is missing; true when it is a real folder of this user that nobody
// else may enter (mode 0700), so that no other user can place or hold the socket in it.
bool PrivateFolder(const QString& folder) {
  const QByteArray path = QFile::encodeName(folder);
  if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (::lstat(path.constData(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

}  // namespace

QString PublisherSocketName() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  QStringList candidates;
  if (!runtime.isEmpty() && QDir(runtime).exists()) candidates << runtime + QStringLiteral("/zorb3d");
  candidates << QDir::tempPath() + QStringLiteral("/zorb3d-%1").arg(::getuid());
  // Someone else's folder in the shared temporary folder: one in the user's own home instead.
  const QString cache = QDir::homePath() + QStringLiteral("/.cache");
  QDir().mkpath(cache);
  candidates << cache + QStringLiteral("/zorb3d-%1").arg(::getuid());
  for (const QString& folder : candidates)
    if (PrivateFolder(folder)) return folder + QStringLiteral("/TgwsMainForm");
  return candidates.last() + QStringLiteral("/TgwsMainForm");  // a socket there just fails to listen
}

QString PublisherLockPath() { return PublisherSocketName() + QStringLiteral(".lock"); }

namespace {

enum class LockState { Taken, HeldElsewhere, Unavailable };

LockState TakeLock(int& fd) {
  fd = ::open(QFile::encodeName(PublisherLockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return LockState::Unavailable;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return LockState::Taken;
  const bool held = errno == EWOULDBLOCK;
  ::close(fd);
  fd = -1;
  return held ? LockState::HeldElsewhere : LockState::Unavailable;
}

bool AnswersOnSocket() {
  QLocalSocket socket;
  socket.connectToServer(PublisherSocketName());
  const bool answered = socket.waitForConnected(500);
  socket.abort();
  return answered;
}

}  // namespace

PublisherLock::~PublisherLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool PublisherLock::TryAcquire() {
  if (fd_ >= 0) return true;
  // A probe holds the lock for an instant: only a lock still held a little later is a publisher.
  for (int attempt = 0; attempt < 5; ++attempt) {
    switch (TakeLock(fd_)) {
      case LockState::Taken:
        return true;
      case LockState::HeldElsewhere:
        ::usleep(20000);
        continue;
      case LockState::Unavailable:
        return !AnswersOnSocket();
    }
  }
  return false;
}

bool PublisherIsRunning() {
  int fd = -1;
  switch (TakeLock(fd)) {
    case LockState::Taken:
      ::close(fd);  // nobody holds it
      return false;
    case LockState::HeldElsewhere:
      return true;
    case LockState::Unavailable:
      break;
  }
  return AnswersOnSocket();
}

}  // namespace zorb3d
