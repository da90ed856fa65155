#pragma once
#include <QString>

namespace zorb3d {

// The extension of a package file, matched in any letter case.
inline const QString kPackageExtension = QStringLiteral(".o3dtgz");
// The mark at the end of the stem of a page's working copy ("scene_temp.html").
inline const QString kWorkingCopyMark = QStringLiteral("_temp");

// The path with the extension of its file name (from the last dot) replaced by `suffix`; a name
// without a dot gets the suffix appended. Folder parts are kept as they are.
QString ReplaceExtension(const QString& path, const QString& suffix);

// True when the name ends with the package extension, in any letter case.
bool HasPackageExtension(const QString& name);

}  // namespace zorb3d
