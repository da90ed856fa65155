#pragma once
// Files named inside models: found as on a file system that ignores letter case, and read only
// from the model's own folders.
#include <QString>
#include <string_view>

namespace zorb3d {

// `folder` (ending with '/') joined with `relative`, whose backslashes count as separators. Each
// part that does not exist as written is looked up in its folder ignoring letter case; when no
// such file exists the path is returned as joined.
QString ResolveIgnoringCase(const QString& folder, std::string_view relative);

// True when `path` lies in the folders a model in `modelFolder` may take its pictures from: that
// folder and its subfolders, and the subfolders of the folder above it, judged with links resolved.
bool InModelFolders(const QString& modelFolder, const QString& path);

}  // namespace zorb3d
