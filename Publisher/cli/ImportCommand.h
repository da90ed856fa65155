#pragma once
// `zorb3d-cli import`: the publisher's import of one model, without windows.
#include <QStringList>

namespace zorb3d::cli {

inline constexpr const char* kImportUsage =
    "import MODEL --workspace DIR [--no-base-scene] [--auto-export] [--reverse-triangles] [--no-normalize] "
    "[--color R,G,B] [--switches \"TEXT\"]";

// Prints every status line and message on standard output. Exit code 0 when the package (and
// the page) were made, 1 when the import failed or was refused, 2 with a one-line error on
// standard error for a wrong command line.
int RunImport(const QStringList& arguments);

}  // namespace zorb3d::cli
