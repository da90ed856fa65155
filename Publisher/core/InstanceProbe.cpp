#include "InstanceProbe.h"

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

bool PublisherIsRunning() {
  QLocalSocket socket;
  socket.connectToServer(PublisherSocketName());
  const bool answered = socket.waitForConnected(500);
  socket.abort();
  return answered;
}

}  // namespace zorb3d
