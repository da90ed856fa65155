// libFuzzer target of the minifier: any bytes end in an output and a result, never a crash or a
// sanitizer report. The output holds no control character but the line feed (the minifier turns
// the others into spaces and line feeds), a failure always has its message, and the streaming entry
// point, through buffers of 1 to 16 bytes, writes the same bytes with the same result.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "Minify.h"

namespace {

class TextSource final : public jsmin::Source {
 public:
  explicit TextSource(std::string_view text) : text_(text) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    const std::size_t length = std::min(size, text_.size());
    std::memcpy(buffer, text_.data(), length);
    text_.remove_prefix(length);
    return length;
  }

 private:
  std::string_view text_;
};

class TextSink final : public jsmin::Sink {
 public:
  void Write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view in(reinterpret_cast<const char*>(data), size);
  std::string out;
  const jsmin::Failure failure = jsmin::Minify(in, out);
  if ((failure == jsmin::Failure::kNone) != jsmin::FailureMessage(failure).empty()) __builtin_trap();
  for (const char c : out) {
    if (static_cast<unsigned char>(c) < ' ' && c != '\n') __builtin_trap();
  }
  TextSource source(in);
  TextSink sink;
  const std::size_t bufferSize = 1 + (size == 0 ? 0 : data[size - 1] % 16);
  if (jsmin::Minify(source, sink, bufferSize) != failure || sink.text != out) __builtin_trap();
  return 0;
}
