#pragma once
// A package in the workspace and the script companion the converter writes beside it, which
// lets pages opened straight from disk load the package.
#include <QString>

namespace zorb3d {

QString PackageCompanionPath(const QString& packagePath);
// Copies the package, and its companion when it has one, over what is at `to`; a companion at
// `to` that the copied package lacks is removed. Copying a file onto itself keeps it. Failures are
// not reported.
void CopyPackage(const QString& from, const QString& to);
// Deletes the package and its companion where they exist.
void RemovePackage(const QString& packagePath);

}  // namespace zorb3d
