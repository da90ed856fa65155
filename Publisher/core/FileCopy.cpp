#include "FileCopy.h"

#include <QFile>
#include <QFileInfo>

namespace zorb3d {

void CopyReplacing(const QString& from, const QString& to) {
  if (!QFileInfo(from).isFile()) return;
  if (QFileInfo::exists(to) && QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath()) return;
  QFile::remove(to);
  QFile::copy(from, to);
}

}  // namespace zorb3d
