#pragma once
// Model and material files loaded whole as 8-bit text (see TextFiles.h), and what their readers
// share: letter case, names, line numbers and the texts of their messages.
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

#include "TextFiles.h"

namespace zorb3d {

// Lower-cases the letters A to Z in place.
void LowerAscii(char* begin, char* end);
inline void LowerAscii(std::string& text) { LowerAscii(text.data(), text.data() + text.size()); }
// Lower-cases one line (a view into `text`) in place.
inline void LowerLine(std::string& text, std::string_view line) {
  char* begin = text.data() + (line.data() - text.data());
  LowerAscii(begin, begin + line.size());
}

// The line without its leading characters of codes 0 to 32.
std::string_view TrimLeft(std::string_view line);

// The folder and file-name part of a name after its last backslash or colon.
std::string_view NameAfterLastSeparator(std::string_view name);

// The file name of a path, for messages.
QString DisplayName(const QString& path);

// Texts from files (8-bit, the locale's encoding) for status lines.
inline QString FromFileText(std::string_view text) {
  return QString::fromLocal8Bit(text.data(), qsizetype(text.size()));
}

// A loaded model or library file: its name for messages and its text.
struct SourceText {
  QString name;
  std::string text;
};

// Loads a file for reading (see LoadTextFile); errors name the file.
SourceText LoadSource(const QString& path);

// The 1-based number of the line of `source` that holds `position` (a pointer into its text).
std::size_t LineNumberAt(const SourceText& source, const char* position);

// "name, line n: problem" for a line index (0-based) or for a text inside the source.
QString LineProblem(const SourceText& source, std::size_t lineIndex, const QString& problem);
QString ProblemAt(const SourceText& source, std::string_view where, const QString& problem);
// "name: problem".
QString FileProblem(const SourceText& source, const QString& problem);

// The quoted text of a field, for messages.
QString Quoted(std::string_view text);

}  // namespace zorb3d
