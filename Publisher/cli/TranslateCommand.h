#pragma once
// `zorb3d-cli translate`: one STL, PLY or OBJ model to its COLLADA document.
#include <QStringList>

namespace zorb3d::cli {

#include <QString>

// The subcommand's usage line.
QString TranslateUsage();

// Prints the translator's status lines on standard output. Exit code 0 when the document was
// written, 1 when the translator declined (element limit), 2 with a one-line error on standard
// error when it failed.
int RunTranslate(const QStringList& arguments);

}  // namespace zorb3d::cli
