// jsmin [comment...] < in.js > out.js: writes each argument as a "// " comment line, then the
// minified standard input, read and written through buffers of fixed size (its memory does not
// grow with the input). Exit code 0 on success; 1 after one line "JSMIN Error: ..." on standard
// error: an unterminated comment, string or regular expression (the output then holds what was
// minified before it), an input that cannot be read, an output that cannot be written or synced to
// its file, or no memory left.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "Minify.h"
#include "ReplacingFile.h"

namespace {

struct SystemFailure {
  const char* what;
  int error;
};

class StandardInput final : public jsmin::Source {
 public:
  std::size_t Read(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t got = read(STDIN_FILENO, buffer, size);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) throw SystemFailure{"Cannot read the input", errno};
    }
  }
};

class StandardOutput final : public jsmin::Sink {
 public:
  void Write(std::string_view bytes) override {
    if (const int error = filewrite::WriteAll(STDOUT_FILENO, bytes.data(), bytes.size())) {
      throw SystemFailure{"Cannot write the output", error};
    }
  }
};

// Writes "JSMIN Error: <message>" as one line, with the system's reason for `error` when there is
// one, and returns the exit code. One write and no allocation: it also serves when memory ran out.
int Fail(std::string_view message, int error = 0) {
  char line[512];
  const int length =
      error ? std::snprintf(line, sizeof line, "JSMIN Error: %.*s: %s.\n", static_cast<int>(message.size()),
                            message.data(), std::strerror(error))
            : std::snprintf(line, sizeof line, "JSMIN Error: %.*s\n", static_cast<int>(message.size()), message.data());
  if (length > 0) filewrite::WriteAll(STDERR_FILENO, line, std::min<std::size_t>(length, sizeof line - 1));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A closed pipe or a file size limit is a write error to report, not a signal that ends the program.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  jsmin::Failure failure = jsmin::Failure::kNone;
  try {
    StandardOutput out;
    std::string comments;
    for (int i = 1; i < argc; ++i) comments.append("// ").append(argv[i]).append("\n");
    out.Write(comments);
    StandardInput in;
    failure = jsmin::Minify(in, out);
    if (const int error = filewrite::SyncIfFile(STDOUT_FILENO)) throw SystemFailure{"Cannot write the output", error};
  } catch (const SystemFailure& system) {
    return Fail(system.what, system.error);
  } catch (const std::bad_alloc&) {
    return Fail("Out of memory.");
  }
  if (failure != jsmin::Failure::kNone) return Fail(jsmin::FailureMessage(failure));
  return 0;
}
