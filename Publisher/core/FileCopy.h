#pragma once
#include <QString>

namespace zorb3d {

// Copies a file's bytes and permissions to `to` (replacing a file there) without waiting for the
// disk, as cp does; QFile::copy syncs every file it writes, which made a folder of small files many
// times slower to copy. False when the copy failed.
bool CopyFileBytes(const QString& from, const QString& to);

// Copies one file over another, unless `from` is missing or both are the same file.
// Failures are not reported: callers treat these copies as best effort.
void CopyReplacing(const QString& from, const QString& to);

// Replaces `target` by a copy of `source` in one step: the old file stays as it was unless the
// whole copy is in place.
bool ReplaceFileAtomically(const QString& source, const QString& target);

}  // namespace zorb3d
