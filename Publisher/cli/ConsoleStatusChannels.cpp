/*
 * Writes status texts as local 8-bit lines. Cleared status is dropped. A red line goes to the
 * failures stream only when that stream differs from the output stream, after output is flushed to
 * keep the order. An empty system error text writes nothing.
 */
#include "ConsoleStatusChannels.h"

#include "Platform.h"

namespace zorb3d {

void ConsoleStatusChannels::WriteLine(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
  std::fputc('\n', stream);
}

void ConsoleStatusChannels::ReportStatus(const QString& text, bool clear, bool, Rgb colour) {
  if (clear) return;
  if (colour == kRed && failures_ != out_) {
    std::fflush(out_);
    WriteLine(failures_, text);
    return;
  }
  WriteLine(out_, text);
}

void ConsoleStatusChannels::ShowSystemError(int code) {
  const QString text = SystemErrorText(code);
  if (!text.isEmpty()) WriteLine(err_, text);
}

}  // namespace zorb3d
