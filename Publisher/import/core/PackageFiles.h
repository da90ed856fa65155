#pragma once
// A package in the workspace and the script companion the converter writes beside it, which
// lets pages opened straight from disk load the package.
#include <QString>

namespace zorb3d {

QString PackageCompanionPath(const QString& packagePath);

// Copies the package, and its companion when it has one, to `to`. Both copies are complete on
// disk before either replaces what is at `to`; a companion at `to` that the copied package lacks
// is removed (it belongs to an older package of that name). Copying a package onto itself keeps
// it. Throws Error naming the path and the system's reason; nothing at `to` changed then.
void CopyPackage(const QString& from, const QString& to);

// Deletes the package and its companion where they exist.
void RemovePackage(const QString& packagePath);

}  // namespace zorb3d
