/*
 * Shared helpers for the text model readers: in-place lower-casing of A to Z, trimming, name
 * extraction, loading a file as a named SourceText, and turning a position in that text into a
 * "name, line n: problem" message.
 */
#include "ModelText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "Errors.h"

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(ModelText)
};

}  // namespace

// Only bytes A to Z change; bytes above 127 are left as they are, whatever the locale's encoding.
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
  // "maps\\wood.mtl" gives "wood.mtl"; a name without either separator comes back whole.
  const std::size_t last = name.find_last_of("\\:");
  return last == std::string_view::npos ? name : name.substr(last + 1);
}

QString DisplayName(const QString& path) { return QFileInfo(path).fileName(); }

SourceText LoadSource(const QString& path) { return {DisplayName(path), LoadTextFile(path, DisplayName(path))}; }

std::size_t LineNumberAt(const SourceText& source, const char* position) {
  // The offset is the pointer's distance from the start of source.text, so `position` must point
  // into that same string.
  const auto offset = reinterpret_cast<std::uintptr_t>(position) - reinterpret_cast<std::uintptr_t>(source.text.data());
  return LineNumberAt(source.text, std::size_t(offset));
}

QString LineProblem(const SourceText& source, std::size_t lineIndex, const QString& problem) {
  return Texts::tr("%1, line %2: %3").arg(source.name, QString::number(lineIndex + 1), problem);
}

QString ProblemAt(const SourceText& source, std::string_view where, const QString& problem) {
  // LineNumberAt is 1-based and LineProblem adds 1 back, hence the subtraction.
  return LineProblem(source, LineNumberAt(source, where.data()) - 1, problem);
}

QString FileProblem(const SourceText& source, const QString& problem) {
  return QStringLiteral("%1: %2").arg(source.name, problem);
}

QString Quoted(std::string_view text) {
  constexpr std::size_t kShown = 40;
  // Shows at most 40 bytes and marks a cut with "...".
  const QString shown =
      FromFileText(text.substr(0, kShown)) + (text.size() > kShown ? QStringLiteral("...") : QString());
  return u'"' + shown + u'"';
}

}  // namespace zorb3d
