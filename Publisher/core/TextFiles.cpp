/*
 * Turns file bytes into text under one byte order mark rule and one line-break rule, and writes
 * edited lines back as CR LF text in the locale's 8-bit encoding. LoadTextFile reads a file and
 * hands it to ApplyByteOrderMarkRule. The line functions all split lines through NextLine, so
 * counts, line numbers and splits agree. ReadTextLines and WriteTextLines pair DecodeLocalText
 * with EncodeLocalText so every byte survives a round trip.
 */
#include "TextFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <utility>

#include "Errors.h"
#include "FileCopy.h"
#include "LocalText.h"

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(TextFiles)
};

std::string Utf16ToUtf8(const char* data, std::size_t size, bool bigEndian) {
  // Pairs bytes into 16-bit units; an odd last byte is dropped. For example, FF FE 41 00 passes 41
  // 00, which becomes "A".
  std::u16string units(size / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    const auto first = static_cast<unsigned char>(data[2 * i]);
    const auto second = static_cast<unsigned char>(data[2 * i + 1]);
    units[i] = bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
  }
  const QByteArray utf8 = QString::fromUtf16(units.data(), qsizetype(units.size())).toUtf8();
  return std::string(utf8.constData(), std::size_t(utf8.size()));
}

Error CannotRead(const QString& name, const QFile& file) {
  return Error(Texts::tr("Cannot read %1: %2").arg(name, file.errorString()));
}

}  // namespace

std::string LoadTextFile(const QString& path, const QString& shownName) {
  QFile file(path);
  // An empty shownName makes the error message name the path itself.
  const QString name = shownName.isEmpty() ? path : shownName;
  if (!file.open(QIODevice::ReadOnly)) throw CannotRead(name, file);
  std::string bytes(std::size_t(file.size()), '\0');
  // The buffer is sized from the file size, and a read shorter than that counts as a failure.
  if (file.read(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) throw CannotRead(name, file);
  return ApplyByteOrderMarkRule(std::move(bytes));
}

std::string ApplyByteOrderMarkRule(std::string bytes) {
  const std::string_view view(bytes);
  // Only the three mark bytes are removed; the UTF-8 that follows is kept as it is.
  if (view.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
  if (view.starts_with("\xFF\xFE")) return Utf16ToUtf8(bytes.data() + 2, bytes.size() - 2, false);
  if (view.starts_with("\xFE\xFF")) return Utf16ToUtf8(bytes.data() + 2, bytes.size() - 2, true);
  return bytes;
}

// "a\r\nb\r\n" counts 2 because the final break does not start a third line; empty text counts 0.
std::size_t CountLines(std::string_view text) {
  std::size_t count = 0;
  LineCursor cursor(text);
  for (std::string_view line; cursor.Next(line);) ++count;
  return count;
}

std::size_t LineNumberAt(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::size_t number = 1;
  std::size_t position = 0;
  for (std::string_view line; NextLine(text, position, line) && position <= offset;) ++number;
  return number;
}

QStringList SplitTextLines(QStringView text) {
  QStringList lines;
  const std::u16string_view view(text.utf16(), std::size_t(text.size()));
  std::size_t position = 0;
  // Applies the same CR LF, LF or CR rule to UTF-16 text.
  for (std::u16string_view line; NextLine(view, position, line);)
    lines << QString::fromUtf16(line.data(), qsizetype(line.size()));
  return lines;
}

QStringList ReadTextLines(const QString& path) {
  const std::string bytes = LoadTextFile(path);
  return SplitTextLines(DecodeLocalText(QByteArrayView(bytes.data(), qsizetype(bytes.size()))));
}

void WriteTextLines(const QString& path, const QStringList& lines) {
  QByteArray out;
  for (const QString& line : lines) {
    qsizetype end = line.size();
    while (end > 0 && line[end - 1].unicode() <= 32) --end;
    out += EncodeLocalText(QStringView(line).left(end));
    out += "\r\n";
  }
  WriteFileReplacing(path, out);
}

}  // namespace zorb3d
