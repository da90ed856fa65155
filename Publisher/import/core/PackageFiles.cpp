#include "PackageFiles.h"

#include <QFile>
#include <QFileInfo>

#include "FileCopy.h"

namespace zorb3d {

QString PackageCompanionPath(const QString& packagePath) { return packagePath + QStringLiteral(".js"); }

void CopyPackage(const QString& from, const QString& to) {
  CopyReplacing(from, to);
  const QString companion = PackageCompanionPath(from);
  const QString target = PackageCompanionPath(to);
  if (QFileInfo(companion).isFile()) {
    CopyReplacing(companion, target);
  } else if (QFileInfo(target).isFile() && QFileInfo(from).canonicalFilePath() != QFileInfo(to).canonicalFilePath()) {
    QFile::remove(target);  // it belongs to an older package of that name
  }
}

void RemovePackage(const QString& packagePath) {
  for (const QString& path : {packagePath, PackageCompanionPath(packagePath)})
    if (QFileInfo(path).isFile()) QFile::remove(path);
}

}  // namespace zorb3d
