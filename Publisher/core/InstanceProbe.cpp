#include "InstanceProbe.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>

#include <unistd.h>

namespace zorb3d {

QString PublisherSocketName() {
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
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
  const bool answered = socket.waitForConnected(500);
  socket.abort();
  return answered;
}

}  // namespace zorb3d
