#pragma once
// Surround as Comment on the page editor's selection.
class QsciScintilla;

namespace zorb3d {

// Inserts the markers of comment style `style` around the selection, each as an edit of its own;
// false, with nothing inserted, when nothing is selected.
bool SurroundSelectionAsComment(QsciScintilla& editor, int style);

}  // namespace zorb3d
