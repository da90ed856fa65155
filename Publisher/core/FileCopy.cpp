/*
 * Wraps the filewrite routines for Qt paths: each path becomes native bytes through
 * QFile::encodeName, and a nonzero error number from filewrite becomes an Error whose text names
 * the path and the system's reason.
 */
#include "FileCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "Errors.h"
#include "ReplacingFile.h"

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(FileCopy)
};

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

// errno is set just before the throw, so a handler can still read the error number, for example
// with LastErrorCode.
[[noreturn]] void Throw(const QString& text, int error) {
  errno = error;
  throw Error(text);
}

}  // namespace

QString WriteFailureText(const QString& path, int error) {
  return Texts::tr("Cannot write %1: %2").arg(path, QString::fromLocal8Bit(filewrite::Reason(error)));
}

void WriteFileReplacing(const QString& path, QByteArrayView bytes) {
  const int error = filewrite::WriteFile(Native(path), std::string_view(bytes.data(), std::size_t(bytes.size())));
  if (error != 0) Throw(WriteFailureText(path, error), error);
}

void CopyFileReplacing(const QString& from, const QString& to, filewrite::Links links) {
  // A bad source is reported against `from` rather than `to`: a folder gives EISDIR, and anything
  // else that is not a regular file gives ENOENT.
  if (!QFileInfo(from).isFile()) {
    const int error = QFileInfo(from).isDir() ? EISDIR : ENOENT;
    Throw(Texts::tr("Cannot read %1: %2").arg(from, QString::fromLocal8Bit(filewrite::Reason(error))), error);
  }
  const int error = filewrite::CopyFile(Native(from), Native(to), filewrite::Sync::kFile, links);
  if (error != 0) Throw(WriteFailureText(to, error), error);
}

int CopyFileBytes(const QString& from, const QString& to) {
  return filewrite::CopyFile(Native(from), Native(to), filewrite::Sync::kNone);
}

int SyncFileSystem(const QString& path) {
  // syncfs needs a descriptor on the file system, and opening the path read-only is enough for
  // that.
  const int fd = open(Native(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int result = syncfs(fd) == 0 ? 0 : errno;
  close(fd);
  return result;
}

void CopyReplacing(const QString& from, const QString& to) {
  // Every failure is ignored, including a source that is not a regular file.
  if (QFileInfo(from).isFile()) filewrite::CopyFile(Native(from), Native(to));
}

}  // namespace zorb3d
