/*
 * Implements SplitFields as one left-to-right scan whose fields are views into the text, with
 * nothing copied.
 */
#include "Fields.h"

namespace zorb3d {

namespace {

// Codes 1 to 32 count as blanks; code 0 never reaches here because the text is cut at its first
// NUL.
bool IsBlank(char c) { return c >= 1 && c <= 32; }

}  // namespace

void SplitFields(char delimiter, std::string_view text, Fields& fields) {
  fields.clear();
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  const std::size_t size = text.size();
  std::size_t p = 0;
  while (p < size && IsBlank(text[p])) ++p;
  while (p < size) {
    if (text[p] == '"') {
      const std::size_t close = text.find('"', p + 1);
      // A quote with no closing quote gives a field that runs to the end of the text.
      const std::size_t end = close == std::string_view::npos ? size : close;
      fields.push_back(text.substr(p + 1, end - p - 1));
      p = close == std::string_view::npos ? size : close + 1;
    } else {
      const std::size_t start = p;
      while (p < size && !IsBlank(text[p]) && text[p] != delimiter) ++p;
      fields.push_back(text.substr(start, p - start));
    }
    while (p < size && IsBlank(text[p])) ++p;
    if (p < size && text[p] == delimiter) {
      // With '/' as the delimiter, "a//b" gives a, an empty field and b, and "a/b/" gives a, b and
      // an empty field added here.
      if (p + 1 == size) fields.emplace_back();
      do ++p;
      while (p < size && IsBlank(text[p]));
    }
  }
}

}  // namespace zorb3d
