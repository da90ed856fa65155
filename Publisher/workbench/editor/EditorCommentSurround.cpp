/*
 * Reads the selection's bounds and the lines it spans, asks CommentInsertions where the markers
 * go, and inserts each one into the editor.
 */
#include "EditorCommentSurround.h"

#include <Qsci/qsciscintilla.h>

#include "CommentSurround.h"

namespace zorb3d {

bool SurroundSelectionAsComment(QsciScintilla& editor, int style) {
  if (NothingSelected(editor.selectedText())) return false;
  TextPlace start;
  TextPlace end;
  editor.getSelection(&start.line, &start.column, &end.line, &end.column);
  QStringList lines;
  // Lines up to and including the start line are passed empty; only the lines after it are read.
  for (int line = 0; line <= end.line; ++line) lines << (line > start.line ? editor.text(line) : QString());
  for (const CommentInsertion& insertion : CommentInsertions(style, start, end, lines))
    editor.insertAt(insertion.text, insertion.place.line, insertion.place.column);
  return true;
}

}  // namespace zorb3d
