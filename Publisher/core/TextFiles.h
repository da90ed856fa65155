#pragma once
// Text files as lines: read with any line break and byte order mark, written for other programs.
#include <QStringList>

namespace zorb3d {

// Reads a text file into lines (CR LF, LF or CR; a UTF-8 or UTF-16 byte order mark selects the
// encoding, otherwise the locale's). Throws Error naming the file when it cannot be read.
QStringList ReadTextLines(const QString& path);
// Splits text into lines the same way.
QStringList SplitTextLines(const QString& text);

// Writes lines the way the page editor saves: trailing blanks and control characters removed,
// CR LF after every line, the locale's 8-bit encoding, no byte order mark. The previous file is
// replaced only once the new one is complete. Throws Error naming the file on failure.
void WriteTextLines(const QString& path, const QStringList& lines);

}  // namespace zorb3d
