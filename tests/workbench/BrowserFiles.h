#pragma once
// Files that stand for web browsers in tests: executables, and a fake browser that writes the
// arguments it was started with to a file.
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include "TempDir.h"

namespace zorb3d::testing {

// Writes an executable file below `dir` and returns its path.
inline QString WriteExecutable(const TempDir& dir, const QString& name,
                               const QByteArray& content = "#!/bin/sh\nexit 0\n") {
  const QString path = dir.write(name, content);
  QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
  return path;
}

// A browser that records its arguments in `record`: their count, then each one ending with a
// zero byte.
inline QString WriteRecordingBrowser(const TempDir& dir, const QString& name, const QString& record) {
  QByteArray script = "#!/bin/sh\nout='";
  script += QFile::encodeName(record).replace("'", "'\\''");
  script +=
      "'\nprintf '%s\\n' \"$#\" > \"$out.part\"\nfor a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$out.part\"; done\n"
      "mv \"$out.part\" \"$out\"\n";
  return WriteExecutable(dir, name, script);
}

// Waits (up to ten seconds) for a file that another process writes, and returns its content.
inline QByteArray WaitForFile(const QString& path) {
  const QDeadlineTimer deadline(10000);
  while (!QFile::exists(path) && !deadline.hasExpired()) QThread::msleep(20);
  return TempDir::read(path);
}

}  // namespace zorb3d::testing
