#pragma once
// The minifier's input cursor and output buffer. Each works on one buffer: the whole text in
// memory, or a window of fixed size that a Source refills and a Sink empties.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "ByteClasses.h"
#include "Minify.h"

namespace jsmin {

// Reads the input; every character comes translated (control characters as ' ', CR as '\n').
class Input {
 public:
  // The whole input at once.
  explicit Input(std::string_view text)
      : next_(reinterpret_cast<const unsigned char*>(text.data())), end_(next_ + text.size()) {}
  // The input of `source`, read into `buffer` whenever it is used up.
  Input(Source& source, char* buffer, std::size_t size)
      : source_(&source), buffer_(reinterpret_cast<unsigned char*>(buffer)), size_(size) {}

  int Peek() { return Available() ? bytes::kTables.translated[*next_] : kEnd; }
  int Get() { return Available() ? bytes::kTables.translated[*next_++] : kEnd; }
  void Skip(std::size_t count) {
    for (; count > 0 && Available(); --count) ++next_;
  }

  // Skips to the end of the line and returns '\n', or kEnd when no line end follows.
  int SkipLine() {
    while (Available()) {
      const unsigned char c = *next_++;
      if (c == '\n' || c == '\r') return '\n';
    }
    return kEnd;
  }

  // At the '*' that opens a comment: skips past the closing "*/"; false when there is none.
  bool SkipBlockComment() {
    ++next_;  // the '*' that was peeked at
    while (Available()) {
      const unsigned char* star = Find('*', next_, end_);
      if (!star) {
        next_ = end_;
        continue;
      }
      next_ = star + 1;
      if (Available() && *next_ == '/') {
        ++next_;
        return true;
      }
    }
    return false;
  }

  // Skips the bytes read as ' '.
  void SkipSpaces() {
    while (Available() && bytes::kTables.translated[*next_] == ' ') ++next_;
  }

  // Takes the plain bytes that follow, up to the end of the buffer at most.
  std::string_view TakePlainRun() {
    if (!Available()) return {};
    const unsigned char* from = next_;
    while (next_ < end_ && (bytes::kTables.classes[*next_ + 1] & bytes::kPlain)) ++next_;
    return {reinterpret_cast<const char*>(from), static_cast<std::size_t>(next_ - from)};
  }

 private:
  // True when a byte is there to read, after a refill of the buffer if need be.
  bool Available() { return next_ < end_ || Refill(); }

  bool Refill() {
    if (!source_ || ended_) return false;
    const std::size_t got = source_->Read(reinterpret_cast<char*>(buffer_), size_);
    if (got == 0) {
      ended_ = true;  // a terminal may give more after its end; the classic program stops there
      return false;
    }
    next_ = buffer_;
    end_ = buffer_ + std::min(got, size_);
    return true;
  }

  // The first `c` in [from, to), or nullptr.
  static const unsigned char* Find(unsigned char c, const unsigned char* from, const unsigned char* to) {
    return static_cast<const unsigned char*>(std::memchr(from, c, static_cast<std::size_t>(to - from)));
  }

  const unsigned char* next_ = nullptr;
  const unsigned char* end_ = nullptr;
  Source* source_ = nullptr;  // none: the text is all there is
  unsigned char* buffer_ = nullptr;
  std::size_t size_ = 0;
  bool ended_ = false;
};

// Writes into `text`, growing it as needed, or through a buffer handed to a Sink whenever it is
// full. Finish() cuts the text to what was written, or hands the rest of the buffer on.
class Output {
 public:
  Output(std::string& text, std::size_t expected) : text_(&text) {
    text_->resize(expected);
    next_ = text_->data();
    end_ = next_ + text_->size();
  }
  Output(Sink& sink, char* buffer, std::size_t size)
      : sink_(&sink), begin_(buffer), next_(buffer), end_(buffer + size) {}

  void Put(int c) {
    if (next_ == end_) [[unlikely]]
      MakeRoom(1);
    *next_++ = static_cast<char>(c);
  }

  void Append(std::string_view part) {
    for (std::size_t room = end_ - next_; room < part.size(); room = end_ - next_) {
      if (!sink_) {
        Grow(part.size());
        break;
      }
      std::memcpy(next_, part.data(), room);
      next_ += room;
      part.remove_prefix(room);
      Drain();
    }
    std::memcpy(next_, part.data(), part.size());
    next_ += part.size();
  }

  void Finish() {
    if (sink_) {
      Drain();
    } else {
      text_->resize(next_ - text_->data());
    }
  }

 private:
  void MakeRoom(std::size_t more) {
    if (sink_) {
      Drain();
    } else {
      Grow(more);
    }
  }

  void Drain() {
    if (next_ == begin_) return;
    sink_->Write({begin_, static_cast<std::size_t>(next_ - begin_)});
    next_ = begin_;
  }

  void Grow(std::size_t more) {
    const std::size_t used = next_ - text_->data();
    text_->resize(std::max(2 * text_->size(), used + more));
    next_ = text_->data() + used;
    end_ = text_->data() + text_->size();
  }

  std::string* text_ = nullptr;
  Sink* sink_ = nullptr;
  char* begin_ = nullptr;  // of the sink's buffer
  char* next_ = nullptr;
  char* end_ = nullptr;
};

}  // namespace jsmin
