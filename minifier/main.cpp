// jsmin [comment...] < in.js > out.js: writes each argument as a "// " comment line, then the
// minified standard input. Exit code 0 on success; 1 after "JSMIN Error: ..." on standard error
// (the output then holds what was minified before the error).
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "Minify.h"

namespace {

bool ReadAll(int fd, std::string& text) {
  // A file is read in one go: one byte more than its size, so that the end shows at once.
  struct stat status {};
  const bool file = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= 0;
  std::size_t used = 0;
  text.resize(file ? static_cast<std::size_t>(status.st_size) + 1 : std::size_t{1} << 20);
  for (;;) {
    if (used == text.size()) text.resize(2 * text.size());
    const ssize_t got = read(fd, text.data() + used, text.size() - used);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    used += static_cast<std::size_t>(got);
  }
  text.resize(used);
  return true;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

int Fail(std::string_view message) {
  WriteAll(STDERR_FILENO, "JSMIN Error: " + std::string(message) + "\n");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string comments;
  for (int i = 1; i < argc; ++i) comments.append("// ").append(argv[i]).append("\n");
  std::string in;
  if (!ReadAll(STDIN_FILENO, in)) return Fail("Cannot read the input.");
  std::string out;
  const jsmin::Failure failure = jsmin::Minify(in, out);
  if (!WriteAll(STDOUT_FILENO, comments) || !WriteAll(STDOUT_FILENO, out)) return Fail("Cannot write the output.");
  if (failure != jsmin::Failure::kNone) return Fail(jsmin::FailureMessage(failure));
  return 0;
}
