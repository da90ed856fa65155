#pragma once
// The classic JavaScript minifier: comments and needless whitespace go, string and regular
// expression literals stay as they are (except that control characters become spaces and CR
// becomes LF everywhere).
#include <cstddef>
#include <string>
#include <string_view>

namespace jsmin {

enum class Failure {
  kNone,
  kUnterminatedComment,
  kUnterminatedString,
  kUnterminatedSetInRegex,
  kUnterminatedRegex,
};

// The classic message of a failure, such as "Unterminated comment."; empty for kNone.
std::string_view FailureMessage(Failure failure);

// Replaces `out` by the minified `in`. After a failure `out` holds what was written before the
// minifier stopped, as the classic program leaves it on its standard output.
Failure Minify(std::string_view in, std::string& out);

// Where the streaming minifier reads: Read puts up to `size` bytes into `buffer` and returns how
// many, 0 at the end. It may throw to stop the minifier; the exception leaves Minify.
class Source {
 public:
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;

 protected:
  ~Source() = default;
};

// Where the streaming minifier writes: each piece in turn. It may throw, as Source::Read.
class Sink {
 public:
  virtual void Write(std::string_view bytes) = 0;

 protected:
  ~Sink() = default;
};

inline constexpr std::size_t kStreamBuffer = std::size_t{1} << 16;

// Minifies what `in` gives into `out` through an input and an output buffer of `bufferSize` bytes
// each, so that the memory it takes does not grow with the input. `out` gets the bytes the
// overload above writes, in pieces of at most `bufferSize` bytes; after a failure, what was written
// before the minifier stopped.
Failure Minify(Source& in, Sink& out, std::size_t bufferSize = kStreamBuffer);

}  // namespace jsmin
