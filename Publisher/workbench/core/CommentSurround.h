#pragma once
// Surround as Comment: the markers a comment style inserts around a selection.
#include <QString>
#include <QStringList>
#include <vector>

namespace zorb3d {

enum CommentStyle { kCommentNone = 0, kCommentOneLine = 1, kCommentHtml = 2, kCommentJavaCode = 3 };

// A place in the text: 0-based line and column (in characters).
struct TextPlace {
  int line = 0;
  int column = 0;
  friend bool operator==(const TextPlace&, const TextPlace&) = default;
};

struct CommentInsertion {
  TextPlace place;
  QString text;
  friend bool operator==(const CommentInsertion&, const CommentInsertion&) = default;
};

// An empty selection and one of a single blank count as nothing selected.
bool NothingSelected(const QString& selectedText);

// The insertions of `style` for the selection from `start` to `end`, to be made one after the
// other: each place holds in the text as the insertions before it left it. `lines` is the text
// before any insertion. No insertions for style 0.
std::vector<CommentInsertion> CommentInsertions(int style, TextPlace start, TextPlace end, const QStringList& lines);

}  // namespace zorb3d
