#pragma once
// Every file the publisher writes goes through here: writes are checked to the last byte, and a
// file is replaced only once its new content is complete on disk, so a full disk or a failed copy
// leaves the old file as it was. Failures carry the file's path and the system's reason.
#include <QByteArrayView>
#include <QString>

#include "ReplacingFile.h"

namespace zorb3d {

// "Cannot write <path>: <reason>" for a system error number.
QString WriteFailureText(const QString& path, int error);

// Replaces the file by `bytes`, synced. Throws Error (WriteFailureText) on failure; errno is set.
void WriteFileReplacing(const QString& path, QByteArrayView bytes);

// Replaces `to` by a copy of `from` (bytes and permissions), synced; copying a file onto itself
// keeps it. A symbolic link at `to` is written through, or with Links::kReplace replaced itself.
// Throws Error naming the path that failed (the source when it cannot be read); errno is set.
void CopyFileReplacing(const QString& from, const QString& to, filewrite::Links links = filewrite::Links::kFollow);

// The same without waiting for the disk, as cp does, for new files in a folder being filled
// (publishing syncs the folder once at its end). Returns 0 or the error number.
int CopyFileBytes(const QString& from, const QString& to);

// Syncs the file system that holds `path`. Returns 0 or the error number.
int SyncFileSystem(const QString& path);

// Best effort copy for the run's own temporary files: `to` is replaced only by a complete copy,
// nothing is reported.
void CopyReplacing(const QString& from, const QString& to);

}  // namespace zorb3d
