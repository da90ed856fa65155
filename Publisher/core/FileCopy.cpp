#include "FileCopy.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace zorb3d {

bool CopyFileBytes(const QString& from, const QString& to) {
  const std::filesystem::path source(QFile::encodeName(from).toStdString());
  const std::filesystem::path target(QFile::encodeName(to).toStdString());
  std::error_code failure;
  std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, failure);
  return !failure;
}

void CopyReplacing(const QString& from, const QString& to) {
  if (!QFileInfo(from).isFile()) return;
  if (QFileInfo::exists(to) && QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath()) return;
  QFile::remove(to);
  CopyFileBytes(from, to);
}

}  // namespace zorb3d
