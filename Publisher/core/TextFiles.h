#pragma once
// Text files: one rule for byte order marks and one for line breaks, for every reader.
// - A UTF-8 byte order mark is dropped; UTF-16 text with its mark becomes UTF-8; any other
//   content is kept byte for byte (8-bit text in the locale's encoding).
// - Lines end at CR LF, LF or CR; a final line break does not start another line.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace zorb3d {

// The bytes of a text file under the byte order mark rule. Throws Error naming the file (as
// `shownName`, or its path) when it cannot be read.
std::string LoadTextFile(const QString& path, const QString& shownName = {});
// File bytes read some other way, under the byte order mark rule.
std::string ApplyByteOrderMarkRule(std::string bytes);

// The next line of `text` from `position` without its line break; advances `position` past the
// break. False at the end of the text.
template <typename Char>
bool NextLine(std::basic_string_view<Char> text, std::size_t& position, std::basic_string_view<Char>& line) {
  const std::size_t size = text.size();
  if (position >= size) return false;
  const Char* data = text.data();
  const Char* start = data + position;
  const Char* stop = data + size;
  const Char* lf;
  const Char* cr;
  if constexpr (sizeof(Char) == 1) {
    lf = static_cast<const Char*>(std::memchr(start, '\n', size - position));
    if (!lf) lf = stop;
    cr = static_cast<const Char*>(std::memchr(start, '\r', std::size_t(lf - start)));
    if (!cr) cr = lf;
  } else {
    lf = std::find(start, stop, Char('\n'));
    cr = std::find(start, lf, Char('\r'));
  }
  const std::size_t end = std::size_t(cr - data);
  line = text.substr(position, end - position);
  if (cr != lf) {  // CR, or CR LF
    position = end + 1 < size && data[end + 1] == Char('\n') ? end + 2 : end + 1;
  } else {
    position = end + 1;
  }
  return true;
}

// Walks the lines of an 8-bit text in order.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : text_(text) {}
  // The next line without its line break; false at the end of the text.
  bool Next(std::string_view& line) {
    if (!NextLine(text_, position_, line)) return false;
    ++index_;
    return true;
  }
  // Index of the line last returned by Next.
  std::size_t Index() const { return index_ - 1; }
  // Where the next line starts.
  std::size_t Position() const { return position_; }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
  std::size_t index_ = 0;
};

// The number of lines of a text.
std::size_t CountLines(std::string_view text);
// The 1-based number of the line that holds byte `offset` of `text`.
std::size_t LineNumberAt(std::string_view text, std::size_t offset);

// Splits text into lines.
QStringList SplitTextLines(QStringView text);
// Reads a text file into lines, decoded from the locale's encoding so that every byte survives a
// read-edit-write. Throws Error naming the file when it cannot be read.
QStringList ReadTextLines(const QString& path);

// Writes lines the way the page editor saves: trailing blanks and control characters removed,
// CR LF after every line, the locale's 8-bit encoding, no byte order mark. The previous file is
// replaced only once the new one is complete. Throws Error naming the file on failure.
void WriteTextLines(const QString& path, const QStringList& lines);

}  // namespace zorb3d
