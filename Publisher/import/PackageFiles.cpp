/*
 * Handles an imported package together with its companion script, whose path is the package path
 * plus ".js" (a.o3dtgz and a.o3dtgz.js), so the two are copied and removed as a pair.
 */
#include "PackageFiles.h"

#include <QFile>
#include <QFileInfo>

namespace zorb3d {

QString PackageCompanionPath(const QString& packagePath) { return packagePath + QStringLiteral(".js"); }

// Copies one file over another, unless both are the same file.
void CopyReplacing(const QString& from, const QString& to) {
  if (!QFileInfo(from).isFile()) return;
  // Skips the copy when both names reach the same file; otherwise the remove below would delete
  // the source.
  if (QFileInfo::exists(to) && QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath()) return;
  QFile::remove(to);
  QFile::copy(from, to);
}

void CopyPackage(const QString& from, const QString& to) {
  CopyReplacing(from, to);
  CopyReplacing(PackageCompanionPath(from), PackageCompanionPath(to));
}

void RemovePackage(const QString& packagePath) {
  for (const QString& path : {packagePath, PackageCompanionPath(packagePath)})
    if (QFileInfo(path).isFile()) QFile::remove(path);
}

}  // namespace zorb3d
