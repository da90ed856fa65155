#pragma once
// Files the publisher makes beside a user's files (a model's temporary document, a scene's
// working copy) take a name nothing holds yet: the file is created exclusively, so a file of the
// user's that happens to have the name is never written over or deleted.
#include <QString>
#include <functional>

namespace zorb3d {

enum class Reservation { Made, Taken, Impossible };

// Creates the empty file at `path` only when nothing stands there.
Reservation ReserveFile(const QString& path);

// Creates the first free one of nameFor(1), nameFor(2), ... (at most `tries`). Returns its path,
// or an empty text when none could be made (errno tells why).
QString CreateFreeFile(const std::function<QString(int)>& nameFor, int tries = 100);

}  // namespace zorb3d
