#include "EditorBookmarks.h"

#include <Qsci/qsciscintilla.h>

#include "SourceGlyphs.h"

namespace zorb3d {
namespace {

constexpr int kSignSize = 14;

int Marker(int number) { return number - 1; }
bool Valid(int number) { return number >= 1 && number <= EditorBookmarks::kCount; }

}  // namespace

EditorBookmarks::EditorBookmarks(QsciScintilla& editor, int margin, const QColor& ground) : editor_(editor) {
  unsigned mask = 0;
  for (int number = 1; number <= kCount; ++number) {
    editor_.markerDefine(DrawLabelBadge(QString::number(number), kSignSize), Marker(number));
    // Bookmarks 1 to 3 use markers 0 to 2, giving a mask of binary 111, that is 7.
    mask |= 1u << Marker(number);
  }
  editor_.setMarginType(margin, QsciScintilla::SymbolMarginColor);
  editor_.setMarginBackgroundColor(margin, ground);
  editor_.setMarginWidth(margin, kSignSize + 4);
  editor_.setMarginMarkerMask(margin, int(mask));
}

void EditorBookmarks::Set(int number) {
  if (!Valid(number)) return;
  int line = 0;
  int index = 0;
  editor_.getCursorPosition(&line, &index);
  editor_.markerDeleteAll(Marker(number));
  editor_.markerAdd(line, Marker(number));
}

bool EditorBookmarks::GoTo(int number) {
  const std::optional<int> line = Line(number);
  if (!line) return false;
  editor_.setFirstVisibleLine(*line);
  editor_.setCursorPosition(*line, 0);
  return true;
}

std::optional<int> EditorBookmarks::Line(int number) const {
  if (!Valid(number)) return std::nullopt;
  const int line = editor_.markerFindNext(0, 1u << Marker(number));
  if (line < 0) return std::nullopt;
  return line;
}

}  // namespace zorb3d
