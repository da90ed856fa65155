#pragma once
#include <QString>

namespace zorb3d {

// Copies one file over another, unless `from` is missing or both are the same file.
// Failures are not reported: callers treat these copies as best effort.
void CopyReplacing(const QString& from, const QString& to);

// Replaces `target` by a copy of `source` in one step: the old file stays as it was unless the
// whole copy is in place.
bool ReplaceFileAtomically(const QString& source, const QString& target);

}  // namespace zorb3d
