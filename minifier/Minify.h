#pragma once
// The classic JavaScript minifier: comments and needless whitespace go, string and regular
// expression literals stay as they are (except that control characters become spaces and CR
// becomes LF everywhere).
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

}  // namespace jsmin
