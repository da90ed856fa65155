#include "Minify.h"

#include <algorithm>
#include <memory>

#include "Buffers.h"
#include "ByteClasses.h"

namespace jsmin {
namespace {

// Thrown from deep inside a literal or comment; Minify turns it into its result.
struct Stopped {
  Failure failure;
};

// Walks the input keeping two characters: `a_`, the one that may be written next, and `b_`, the
// one after it (a comment arrives as one ' ' or '\n', a run of spaces as one ' '). Each step either
// writes `a_` and moves on, drops `a_`, or drops `b_`; string and regular expression literals are
// copied whole on the way.
class Minifier {
 public:
  Minifier(const Input& in, const Output& out) : in_(in), out_(out) {}

  Failure Run() {
    Failure failure = Failure::kNone;
    try {
      Walk();
    } catch (const Stopped& stop) {
      failure = stop.failure;
    }
    out_.Finish();
    return failure;
  }

 private:
  enum class Step { kWriteA, kDropA, kDropB };

  void Walk() {
    if (in_.Peek() == 0xEF) in_.Skip(3);  // a UTF-8 byte order mark, or whatever starts with its first byte
    a_ = '\n';
    Advance(Step::kDropB);
    while (a_ != kEnd) {
      if (IsPlain(a_) && IsPlain(b_)) CopyPlainRun();
      Advance(ChooseStep());
    }
  }

  Step ChooseStep() const {
    using bytes::kRoles;
    using enum Step;
    // Rows: `a_`; columns: `b_` as space, newline, word, one of "{[(+-!~", other (kEnd among them).
    static constexpr Step kSteps[kRoles][kRoles] = {
        {kDropA, kDropA, kWriteA, kDropA, kDropA},      // space
        {kDropB, kDropA, kWriteA, kWriteA, kDropA},     // newline
        {kWriteA, kWriteA, kWriteA, kWriteA, kWriteA},  // word
        {kDropB, kWriteA, kWriteA, kWriteA, kWriteA},   // one of "}])+-" or a quote
        {kDropB, kDropB, kWriteA, kWriteA, kWriteA},    // other
    };
    return kSteps[bytes::kTables.asFirst[a_ + 1]][bytes::kTables.asSecond[b_ + 1]];
  }

  void Advance(Step step) {
    switch (step) {
      case Step::kWriteA:
        out_.Put(a_);
        // Keeps "a + ++b" and "a - -b" apart.
        if ((beforeLast_ == ' ' || beforeLast_ == '\n') && IsOperator(a_) && IsOperator(b_)) out_.Put(beforeLast_);
        [[fallthrough]];
      case Step::kDropA:
        a_ = b_;
        if (IsQuote(a_)) CopyQuoted();
        [[fallthrough]];
      case Step::kDropB:
        b_ = NextToken();
        if (b_ == '/' && RegexMayFollow(a_)) CopyRegex();
    }
  }

  // The next character with a comment read as one ' ' (block) or '\n' (line, or kEnd at the end).
  int NextToken() {
    int c = in_.Get();
    if (c == '/') {
      const int following = in_.Peek();
      if (following == '/') {
        c = in_.SkipLine();
      } else if (following == '*') {
        if (!in_.SkipBlockComment()) throw Stopped{Failure::kUnterminatedComment};
        c = ' ';
      }
    }
    // Spaces after a space change nothing: every step would drop them.
    if (c == ' ') in_.SkipSpaces();
    beforeLast_ = last_;
    last_ = c;
    return c;
  }

  // `a_` and `b_` hold the opening quote; leaves the closing one in `a_`.
  void CopyQuoted() {
    const int quote = a_;
    out_.Put(quote);
    for (;;) {
      a_ = in_.Get();
      if (a_ == quote) return;
      if (a_ == '\\') {
        out_.Put(a_);
        a_ = in_.Get();
      }
      if (a_ == kEnd) throw Stopped{Failure::kUnterminatedString};
      out_.Put(a_);
    }
  }

  // `b_` opens a regular expression: writes `a_` and the literal but its closing '/', left in `a_`.
  void CopyRegex() {
    out_.Put(a_);
    if (a_ == '/' || a_ == '*') out_.Put(' ');
    out_.Put(b_);
    for (;;) {
      a_ = in_.Get();
      if (a_ == '[') {
        CopySet();
      } else if (a_ == '/') {
        const int following = in_.Peek();
        if (following == '/' || following == '*') throw Stopped{Failure::kUnterminatedSetInRegex};
        break;
      } else if (a_ == '\\') {
        out_.Put(a_);
        a_ = in_.Get();
      }
      if (a_ == kEnd) throw Stopped{Failure::kUnterminatedRegex};
      out_.Put(a_);
    }
    b_ = NextToken();
  }

  // `a_` holds '['; writes the set but its closing ']', left in `a_`.
  void CopySet() {
    for (;;) {
      out_.Put(a_);
      a_ = in_.Get();
      if (a_ == ']') return;
      if (a_ == '\\') {
        out_.Put(a_);
        a_ = in_.Get();
      }
      if (a_ == kEnd) throw Stopped{Failure::kUnterminatedSetInRegex};
    }
  }

  // With `a_` and `b_` plain, every step up to the next character that is not plain writes `a_`:
  // one copy of the whole run instead (as far as the input buffer holds it; the next call takes the rest).
  void CopyPlainRun() {
    const std::string_view run = in_.TakePlainRun();
    if (run.empty()) return;
    out_.Put(a_);
    if (run.size() >= 2) {
      out_.Put(b_);
      out_.Append(run.substr(0, run.size() - 2));
      a_ = static_cast<unsigned char>(run[run.size() - 2]);
    } else {
      a_ = b_;
    }
    b_ = static_cast<unsigned char>(run.back());
    beforeLast_ = a_;
    last_ = b_;
  }

  Input in_;
  Output out_;
  int a_ = kEnd;
  int b_ = kEnd;
  int last_ = kEnd;        // the last result of NextToken
  int beforeLast_ = kEnd;  // the one before it
};

}  // namespace

std::string_view FailureMessage(Failure failure) {
  switch (failure) {
    case Failure::kNone:
      return {};
    case Failure::kUnterminatedComment:
      return "Unterminated comment.";
    case Failure::kUnterminatedString:
      return "Unterminated string literal.";
    case Failure::kUnterminatedSetInRegex:
      return "Unterminated set in Regular Expression literal.";
    case Failure::kUnterminatedRegex:
      return "Unterminated Regular Expression literal.";
  }
  return {};
}

Failure Minify(std::string_view in, std::string& out) {
  return Minifier(Input(in), Output(out, in.size() + in.size() / 8 + 64)).Run();
}

Failure Minify(Source& in, Sink& out, std::size_t bufferSize) {
  bufferSize = std::max<std::size_t>(bufferSize, 1);
  const std::unique_ptr<char[]> buffers(new char[2 * bufferSize]);
  return Minifier(Input(in, buffers.get(), bufferSize), Output(out, buffers.get() + bufferSize, bufferSize)).Run();
}

}  // namespace jsmin
