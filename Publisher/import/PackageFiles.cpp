#include "PackageFiles.h"

#include <QFile>
#include <QFileInfo>

namespace zorb3d {

QString PackageCompanionPath(const QString& packagePath) { return packagePath + QStringLiteral(".js"); }

void RemovePackage(const QString& packagePath) {
  for (const QString& path : {packagePath, PackageCompanionPath(packagePath)})
    if (QFileInfo(path).isFile()) QFile::remove(path);
}

}  // namespace zorb3d
