#pragma once
// A text document written line by line (CR LF after each) through a buffer, replacing the target
// only when it is complete: a failed write leaves no partial file behind. The documents are the
// run's own temporary files, so every write is checked but not synced.
#include <QString>
#include <cstring>
#include <memory>
#include <string_view>

#include "ReplacingFile.h"

namespace zorb3d {

class DocumentStream {
 public:
  // Throws an Error when the target cannot be created.
  explicit DocumentStream(const QString& target);

  // Room for `size` more characters of the current line; Advance takes what was written there.
  char* Room(std::size_t size) {
    if (used_ + size > kCapacity) Flush();
    return buffer_.get() + used_;
  }
  void Advance(std::size_t size) { used_ += size; }

  void Put(char c) { *Room(1) = c, ++used_; }
  void Put(std::string_view text) {
    if (text.size() > kCapacity) {
      Flush();
      WriteOut(text.data(), text.size());
      return;
    }
    char* out = Room(text.size());
    if (text.size() <= 16) {
      for (char c : text) *out++ = c;  // short texts: cheaper than a library copy
    } else {
      std::memcpy(out, text.data(), text.size());
    }
    used_ += text.size();
  }
  void EndLine() { Put(std::string_view("\r\n")); }
  void WriteLine(std::string_view text) {
    Put(text);
    EndLine();
  }

  // Writes what is left and replaces the target; throws an Error on failure.
  void Commit();

 private:
  static constexpr std::size_t kCapacity = 1 << 18;
  void Flush();
  void WriteOut(const char* data, std::size_t size);
  [[noreturn]] void Fail();

  QString target_;
  filewrite::ReplacingFile file_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
};

}  // namespace zorb3d
