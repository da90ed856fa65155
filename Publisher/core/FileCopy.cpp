#include "FileCopy.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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
