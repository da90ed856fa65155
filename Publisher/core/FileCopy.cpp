#include "FileCopy.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zorb3d {

void CopyReplacing(const QString& from, const QString& to) {
  if (!QFileInfo(from).isFile()) return;
  if (QFileInfo::exists(to) && QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath()) return;
  QFile::remove(to);
  QFile::copy(from, to);
}

bool ReplaceFileAtomically(const QString& source, const QString& target) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = in.readAll();
  if (in.error() != QFileDevice::NoError) return false;
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly)) return false;
  if (out.write(bytes) != bytes.size()) {
    out.cancelWriting();
    return false;
  }
  return out.commit();
}

}  // namespace zorb3d
