#pragma once
// A package in the workspace and the script companion the converter writes beside it, which
// lets pages opened straight from disk load the package.
#include <QString>

namespace zorb3d {

QString PackageCompanionPath(const QString& packagePath);
// Deletes the package and its companion where they exist.
void RemovePackage(const QString& packagePath);

}  // namespace zorb3d
