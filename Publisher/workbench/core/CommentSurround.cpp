/*
 * Computes, without touching the text, the insertions a comment style makes around a selection.
 * The caller applies them in order, so a place on a line already given a marker must account for
 * that marker's length.
 */
#include "CommentSurround.h"

namespace zorb3d {
namespace {

const QString kLineMarker = QStringLiteral(" //");
const QString kHtmlOpen = QStringLiteral(" <!--");
const QString kHtmlClose = QStringLiteral("--> ");
const QString kJavaCodeOpen = QStringLiteral(" /**");
const QString kJavaCodeMiddle = QStringLiteral("*");
const QString kJavaCodeClose = QStringLiteral("*/ ");

int LeadingBlanks(const QString& line) {
  int count = 0;
  while (count < line.size() && line.at(count) == u' ') ++count;
  return count;
}

// The closing marker follows the last selected character, also when the opening marker was put
// on the same line before it.
TextPlace AfterSelection(TextPlace start, TextPlace end, const QString& opening) {
  if (start.line == end.line) return {end.line, end.column + int(opening.size())};
  return end;
}

}  // namespace

bool NothingSelected(const QString& selectedText) {
  return selectedText.isEmpty() || selectedText == QStringLiteral(" ");
}

std::vector<CommentInsertion> CommentInsertions(int style, TextPlace start, TextPlace end, const QStringList& lines) {
  std::vector<CommentInsertion> insertions;
  switch (style) {
    case kCommentOneLine:
      if (start.line == end.line) {
        insertions.push_back({start, kLineMarker});
      } else {
        for (int line = start.line; line <= end.line; ++line) insertions.push_back({{line, 0}, kLineMarker});
      }
      break;
    case kCommentHtml:
      insertions.push_back({start, kHtmlOpen});
      insertions.push_back({AfterSelection(start, end, kHtmlOpen), kHtmlClose});
      break;
    case kCommentJavaCode:
      insertions.push_back({start, kJavaCodeOpen});
      for (int line = start.line + 1; line < end.line; ++line)
        insertions.push_back({{line, LeadingBlanks(lines.value(line))}, kJavaCodeMiddle});
      insertions.push_back({AfterSelection(start, end, kJavaCodeOpen), kJavaCodeClose});
      break;
    default:
      break;
  }
  return insertions;
}

}  // namespace zorb3d
