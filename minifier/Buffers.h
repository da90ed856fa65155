#pragma once
// The minifier's input cursor and output buffer.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "ByteClasses.h"

namespace jsmin {

// Reads the input; every character comes translated (control characters as ' ', CR as '\n').
class Input {
 public:
  explicit Input(std::string_view text)
      : next_(reinterpret_cast<const unsigned char*>(text.data())), end_(next_ + text.size()) {}

  int Peek() const { return next_ < end_ ? bytes::kTables.translated[*next_] : kEnd; }
  int Get() { return next_ < end_ ? bytes::kTables.translated[*next_++] : kEnd; }
  void Skip(std::size_t count) { next_ += std::min<std::size_t>(count, end_ - next_); }

  // Skips to the end of the line and returns '\n', or kEnd when no line end follows.
  int SkipLine() {
    while (next_ < end_) {
      const unsigned char c = *next_++;
      if (c == '\n' || c == '\r') return '\n';
    }
    return kEnd;
  }

  // At the '*' that opens a comment: skips past the closing "*/"; false when there is none.
  bool SkipBlockComment() {
    const unsigned char* from = next_ + 1;
    while (const unsigned char* at = Find('*', from, end_)) {
      if (at + 1 < end_ && at[1] == '/') {
        next_ = at + 2;
        return true;
      }
      from = at + 1;
    }
    next_ = end_;
    return false;
  }

  // Skips the bytes read as ' '.
  void SkipSpaces() {
    while (next_ < end_ && bytes::kTables.translated[*next_] == ' ') ++next_;
  }

  // Takes the plain bytes that follow.
  std::string_view TakePlainRun() {
    const unsigned char* from = next_;
    while (next_ < end_ && (bytes::kTables.classes[*next_ + 1] & bytes::kPlain)) ++next_;
    return {reinterpret_cast<const char*>(from), static_cast<std::size_t>(next_ - from)};
  }

 private:
  // The first `c` in [from, to), or nullptr.
  static const unsigned char* Find(unsigned char c, const unsigned char* from, const unsigned char* to) {
    return static_cast<const unsigned char*>(std::memchr(from, c, static_cast<std::size_t>(to - from)));
  }

  const unsigned char* next_;
  const unsigned char* end_;
};

// Writes into `text`, growing it as needed; Finish() cuts it to what was written.
class Output {
 public:
  Output(std::string& text, std::size_t expected) : text_(text) {
    text_.resize(expected);
    next_ = text_.data();
    end_ = next_ + text_.size();
  }

  void Put(int c) {
    if (next_ == end_) [[unlikely]]
      Grow(1);
    *next_++ = static_cast<char>(c);
  }

  void Append(std::string_view part) {
    if (static_cast<std::size_t>(end_ - next_) < part.size()) Grow(part.size());
    std::memcpy(next_, part.data(), part.size());
    next_ += part.size();
  }

  void Finish() { text_.resize(next_ - text_.data()); }

 private:
  void Grow(std::size_t more) {
    const std::size_t used = next_ - text_.data();
    text_.resize(std::max(2 * text_.size(), used + more));
    next_ = text_.data() + used;
    end_ = text_.data() + text_.size();
  }

  std::string& text_;
  char* next_;
  char* end_;
};

}  // namespace jsmin
