/*
 * Implements the file side of the buffered stream. The constructor opens a ReplacingFile without
 * syncing, Flush hands the buffered bytes to WriteOut, and Commit flushes before committing. Every
 * failure goes through Fail, which throws an Error naming the target.
 */
#include "DocumentStream.h"

#include <QCoreApplication>
#include <QFile>

#include "Errors.h"
#include "ModelText.h"

namespace zorb3d {

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(DocumentStream)
};

}  // namespace

DocumentStream::DocumentStream(const QString& target)
    : target_(target),
      file_(QFile::encodeName(target).toStdString(), filewrite::Sync::kNone),
      buffer_(std::make_unique<char[]>(kCapacity)) {
  if (file_.Error() != 0) Fail();
}

void DocumentStream::WriteOut(const char* data, std::size_t size) {
  if (!file_.Write(data, size)) Fail();
}

void DocumentStream::Flush() {
  if (used_ == 0) return;
  WriteOut(buffer_.get(), used_);
  used_ = 0;
}

void DocumentStream::Commit() {
  Flush();
  if (!file_.Commit()) Fail();
}

void DocumentStream::Fail() {
  // The error code is read before Cancel so the message reports the failure that occurred.
  const int error = file_.Error();
  file_.Cancel();
  throw Error(
      Texts::tr("Cannot write %1: %2").arg(DisplayName(target_), QString::fromLocal8Bit(filewrite::Reason(error))));
}

}  // namespace zorb3d
