#include "DocumentStream.h"

#include "Errors.h"
#include "TextFile.h"

namespace zorb3d {

DocumentStream::DocumentStream(const QString& target) : target_(target), file_(target) {
  buffer_.reserve(kFlushSize + 4096);
  if (!file_.open(QIODevice::WriteOnly)) Fail();
}

void DocumentStream::EndLine() {
  buffer_ += "\r\n";
  Pump();
}

void DocumentStream::WriteLine(std::string_view text) {
  buffer_ += text;
  EndLine();
}

void DocumentStream::Flush() {
  if (buffer_.empty()) return;
  if (file_.write(buffer_.data(), qint64(buffer_.size())) != qint64(buffer_.size())) Fail();
  buffer_.clear();
}

void DocumentStream::Commit() {
  Flush();
  if (!file_.commit()) Fail();
}

void DocumentStream::Fail() {
  const QString reason = file_.errorString();
  file_.cancelWriting();
  throw Error(QStringLiteral("Cannot write %1: %2").arg(DisplayName(target_), reason));
}

}  // namespace zorb3d
