#pragma once
#include <QString>

namespace zorb3d {

// The path with the extension of its file name (from the last dot) replaced by `suffix`; a name
// without a dot gets the suffix appended. Folder parts are kept as they are.
QString ReplaceExtension(const QString& path, const QString& suffix);

}  // namespace zorb3d
