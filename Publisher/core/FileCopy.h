#pragma once
#include <QString>

namespace zorb3d {

// Copies one file over another, unless `from` is missing or both are the same file.
// Failures are not reported: callers treat these copies as best effort.
void CopyReplacing(const QString& from, const QString& to);

}  // namespace zorb3d
