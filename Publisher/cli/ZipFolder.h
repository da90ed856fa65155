#pragma once
#include <QString>

namespace zorb3d::cli {

// Writes `folder` with all its contents as one zip archive at `zipPath`, its entries named from
// the folder's own name ("demo/demo.html"). An existing archive is replaced only once the new
// one is complete. Throws Error on failure.
void ZipFolder(const QString& folder, const QString& zipPath);

}  // namespace zorb3d::cli
