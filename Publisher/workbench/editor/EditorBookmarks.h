#pragma once
// Bookmarks 1 to 3 of the page editor: a sign in the gutter, one line each.
#include <optional>

class QColor;
class QsciScintilla;

namespace zorb3d {

class EditorBookmarks {
 public:
  static constexpr int kCount = 3;

  // The signs show in `margin` on `ground`; bookmark N uses the editor's marker N - 1.
  EditorBookmarks(QsciScintilla& editor, int margin, const QColor& ground);

  // Marks the caret line as bookmark `number`; the line it marked before loses its sign.
  void Set(int number);
  // Scrolls the bookmark's line to the top and puts the caret at its start; false when unset.
  bool GoTo(int number);
  std::optional<int> Line(int number) const;

 private:
  QsciScintilla& editor_;
};

}  // namespace zorb3d
