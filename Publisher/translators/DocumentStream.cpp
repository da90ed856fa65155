#include "DocumentStream.h"

#include <QCoreApplication>

#include "Errors.h"
#include "ModelText.h"

namespace zorb3d {

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(DocumentStream)
};

}  // namespace

DocumentStream::DocumentStream(const QString& target)
    : target_(target), file_(target), buffer_(std::make_unique<char[]>(kCapacity)) {
  if (!file_.open(QIODevice::WriteOnly)) Fail();
}

void DocumentStream::WriteOut(const char* data, std::size_t size) {
  if (file_.write(data, qint64(size)) != qint64(size)) Fail();
}

void DocumentStream::Flush() {
  if (used_ == 0) return;
  WriteOut(buffer_.get(), used_);
  used_ = 0;
}

void DocumentStream::Commit() {
  Flush();
  if (!file_.commit()) Fail();
}

void DocumentStream::Fail() {
  const QString reason = file_.errorString();
  file_.cancelWriting();
  throw Error(Texts::tr("Cannot write %1: %2").arg(DisplayName(target_), reason));
}

}  // namespace zorb3d
