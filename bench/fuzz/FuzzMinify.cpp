// libFuzzer target of the minifier: any bytes end in an output and a result, never a crash or a
// sanitizer report. The output holds no control character but the line feed (the minifier turns
// the others into spaces and line feeds), and a failure always has its message.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Minify.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string out;
  const jsmin::Failure failure = jsmin::Minify(std::string_view(reinterpret_cast<const char*>(data), size), out);
  if ((failure == jsmin::Failure::kNone) != jsmin::FailureMessage(failure).empty()) __builtin_trap();
  for (const char c : out) {
    if (static_cast<unsigned char>(c) < ' ' && c != '\n') __builtin_trap();
  }
  return 0;
}
