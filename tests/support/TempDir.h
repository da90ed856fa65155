#pragma once
// A temporary folder for one test, removed afterwards.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zorb3d::testing {

class TempDir {
 public:
  TempDir() { dir_.setAutoRemove(true); }
  // The folder's path, ending with '/'.
  QString path() const { return dir_.path() + u'/'; }
  QString file(const QString& name) const { return path() + name; }
  // Writes a file below the folder (creating folders) and returns its path.
  QString write(const QString& name, const QByteArray& content) const {
    const QString full = file(name);
    QDir().mkpath(QFileInfo(full).path());
    QFile out(full);
    if (out.open(QIODevice::WriteOnly)) out.write(content);
    return full;
  }
  static QByteArray read(const QString& full) {
    QFile in(full);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }

 private:
  QTemporaryDir dir_;
};

}  // namespace zorb3d::testing
