/*
 * Loads text files into byte strings, dropping a UTF-8 byte order mark and converting UTF-16 text
 * to UTF-8, then walks, counts and locates lines in that text and builds problem messages.
 * LineCursor, CountLines and LineNumberAt each treat a lone CR, a lone LF and a CR LF pair as one
 * break, so cursor indices, line counts and the numbers in messages agree. SourceText pairs the
 * file's display name with its text, and ProblemAt finds the line of a pointer into that same
 * text.
 */
#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "Errors.h"

namespace zorb3d {

namespace {

std::string Utf16ToUtf8(const char* data, std::size_t size, bool bigEndian) {
  // Halving drops an odd trailing byte, e.g. 7 bytes after the mark give 3 units.
  std::u16string units(size / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    const auto first = static_cast<unsigned char>(data[2 * i]);
    const auto second = static_cast<unsigned char>(data[2 * i + 1]);
    units[i] = bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
  }
  const QByteArray utf8 = QString::fromUtf16(units.data(), qsizetype(units.size())).toUtf8();
  return std::string(utf8.constData(), std::size_t(utf8.size()));
}

}  // namespace

std::string LoadTextFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw Error(QStringLiteral("Cannot read %1: %2").arg(DisplayName(path), file.errorString()));
  std::string bytes(std::size_t(file.size()), '\0');
  if (file.read(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
    throw Error(QStringLiteral("Cannot read %1: %2").arg(DisplayName(path), file.errorString()));
  const std::string_view view(bytes);
  // Only these three byte order marks are recognised; any other file is returned as its raw bytes.
  if (view.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
  if (view.starts_with("\xFF\xFE")) return Utf16ToUtf8(bytes.data() + 2, bytes.size() - 2, false);
  if (view.starts_with("\xFE\xFF")) return Utf16ToUtf8(bytes.data() + 2, bytes.size() - 2, true);
  return bytes;
}

std::size_t CountLines(std::string_view text) {
  if (text.empty()) return 0;
  std::size_t breaks = std::size_t(std::count(text.begin(), text.end(), '\n'));
  // A CR not followed by LF is a break of its own, so "a\rb" has 1 break; in a CR LF pair the LF
  // has already been counted.
  for (std::size_t cr = text.find('\r'); cr != std::string_view::npos; cr = text.find('\r', cr + 1))
    if (cr + 1 == text.size() || text[cr + 1] != '\n') ++breaks;
  const char last = text.back();
  // A last line without a break still counts: "a\nb" gives 1 + 1 = 2, while "a\n" gives 1 + 0 = 1.
  return breaks + (last == '\n' || last == '\r' ? 0 : 1);
}

bool LineCursor::Next(std::string_view& line) {
  const std::size_t size = text_.size();
  if (position_ >= size) return false;
  const char* data = text_.data();
  const char* start = data + position_;
  const auto* newline = static_cast<const char*>(std::memchr(start, '\n', size - position_));
  std::size_t end = newline ? std::size_t(newline - data) : size;
  std::size_t next = end + 1;
  // A CR before the LF ends the line there; a CR directly followed by LF skips both, so "a\r\nb"
  // yields "a" and then "b".
  if (const auto* cr = static_cast<const char*>(std::memchr(start, '\r', end - position_))) {
    end = std::size_t(cr - data);
    next = end + 1 < size && data[end + 1] == '\n' ? end + 2 : end + 1;
  }
  line = text_.substr(position_, end - position_);
  position_ = next;
  ++index_;
  return true;
}

void LowerAscii(char* begin, char* end) {
  for (char* c = begin; c != end; ++c)
    if (*c >= 'A' && *c <= 'Z') *c = char(*c + ('a' - 'A'));
}

std::string_view TrimLeft(std::string_view line) {
  std::size_t first = 0;
  while (first < line.size() && static_cast<unsigned char>(line[first]) <= 32) ++first;
  return line.substr(first);
}

std::string_view NameAfterLastSeparator(std::string_view name) {
  const std::size_t last = name.find_last_of("\\:");
  return last == std::string_view::npos ? name : name.substr(last + 1);
}

QString DisplayName(const QString& path) { return QFileInfo(path).fileName(); }

SourceText LoadSource(const QString& path) { return {DisplayName(path), LoadTextFile(path)}; }

std::size_t LineNumberAt(const SourceText& source, const char* position) {
  const char* data = source.text.data();
  // The position must point into source.text; offsets past its end are clamped to its size.
  const auto offset = reinterpret_cast<std::uintptr_t>(position) - reinterpret_cast<std::uintptr_t>(data);
  const std::size_t end = std::min(std::size_t(offset), source.text.size());
  std::size_t breaks = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (data[i] == '\n') {
      ++breaks;
    } else if (data[i] == '\r' && !(i + 1 < source.text.size() && data[i + 1] == '\n')) {
      ++breaks;
    }
  }
  return breaks + 1;
}

QString LineProblem(const SourceText& source, std::size_t lineIndex, const QString& problem) {
  return QStringLiteral("%1, line %2: %3").arg(source.name, QString::number(lineIndex + 1), problem);
}

QString ProblemAt(const SourceText& source, std::string_view where, const QString& problem) {
  return LineProblem(source, LineNumberAt(source, where.data()) - 1, problem);
}

QString FileProblem(const SourceText& source, const QString& problem) {
  return QStringLiteral("%1: %2").arg(source.name, problem);
}

QString Quoted(std::string_view text) {
  // Texts longer than 40 bytes are cut to 40 and marked with three dots.
  constexpr std::size_t kShown = 40;
  const QString shown =
      FromFileText(text.substr(0, kShown)) + (text.size() > kShown ? QStringLiteral("...") : QString());
  return u'"' + shown + u'"';
}

}  // namespace zorb3d
