#pragma once
// A text document written line by line (CR LF after each) through a buffer, replacing the target
// only when it is complete: a failed write leaves no partial file behind.
#include <QSaveFile>
#include <QString>
#include <string>
#include <string_view>

namespace zorb3d {

class DocumentStream {
 public:
  // Throws an Error when the target cannot be created.
  explicit DocumentStream(const QString& target);

  // Appends go to the current line; EndLine finishes it.
  std::string& Line() { return buffer_; }
  void EndLine();
  // Writes out what a long line holds so far.
  void Pump() {
    if (buffer_.size() >= kFlushSize) Flush();
  }
  void WriteLine(std::string_view text);

  // Writes what is left and replaces the target; throws an Error on failure.
  void Commit();

 private:
  static constexpr std::size_t kFlushSize = 1 << 20;
  void Flush();
  [[noreturn]] void Fail();

  QString target_;
  QSaveFile file_;
  std::string buffer_;
};

}  // namespace zorb3d
