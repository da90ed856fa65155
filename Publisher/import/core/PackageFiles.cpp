#include "PackageFiles.h"

#include "FileCopy.h"

#include <QFile>
#include <QFileInfo>

namespace zorb3d {

QString PackageCompanionPath(const QString& packagePath) { return packagePath + QStringLiteral(".js"); }

void CopyPackage(const QString& from, const QString& to) {
  CopyReplacing(from, to);
  CopyReplacing(PackageCompanionPath(from), PackageCompanionPath(to));
}

void RemovePackage(const QString& packagePath) {
  for (const QString& path : {packagePath, PackageCompanionPath(packagePath)})
    if (QFileInfo(path).isFile()) QFile::remove(path);
}

}  // namespace zorb3d
