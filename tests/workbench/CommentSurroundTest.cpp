/*
 * Checks CommentInsertions, which returns the text to insert for a comment style around a
 * selection given by start and end places. The tests apply the returned insertions one by one to
 * the lines and compare the result row by row for each style, including a style that inserts
 * nothing. NothingSelected counts an empty selection and a single blank as nothing, but not two
 * blanks or a tab.
 */
#include <gtest/gtest.h>

#include "CommentSurround.h"

using namespace zorb3d;

namespace {

// Makes the insertions one after the other, as the editor does.
QStringList Surround(int style, TextPlace start, TextPlace end, QStringList lines) {
  // Each insertion's place is read in the lines as earlier insertions left them, so the list's
  // order matters. The line and column are checked to lie within the text.
  const auto insertions = CommentInsertions(style, start, end, lines);
  for (const CommentInsertion& insertion : insertions) {
    EXPECT_LT(insertion.place.line, lines.size());
    QString& line = lines[insertion.place.line];
    EXPECT_LE(insertion.place.column, line.size());
    line.insert(insertion.place.column, insertion.text);
  }
  return lines;
}

}  // namespace

TEST(CommentSurround, EachStyleWrapsTheSelection) {
  const struct {
    const char* what;
    int style;
    TextPlace start;
    TextPlace end;
    QStringList before;
    QStringList after;
  } rows[] = {
      {"JavaCode over three lines", kCommentJavaCode, {0, 0}, {2, 1}, {"a", "   b", "c"}, {" /**a", "   *b", "c*/ "}},
      {"JavaCode inside one line", kCommentJavaCode, {0, 2}, {0, 5}, {"x = 1 + 2;"}, {"x  /**= 1*/  + 2;"}},
      {"JavaCode over two lines", kCommentJavaCode, {0, 1}, {1, 2}, {"ab", "cde"}, {"a /**b", "cd*/ e"}},
      {"HTML over the whole line", kCommentHtml, {0, 0}, {0, 3}, {"xyz"}, {" <!--xyz--> "}},
      {"HTML over two lines", kCommentHtml, {0, 2}, {1, 1}, {"<p>", "x</p>"}, {"<p <!-->", "x--> </p>"}},
      {"One Line inside a line", kCommentOneLine, {0, 4}, {0, 9}, {"var x = 1;"}, {"var  //x = 1;"}},
      {"One Line over lines",
       kCommentOneLine,
       {1, 3},
       {2, 1},
       {"a", "  bcd", "ef", "g"},
       {"a", " //  bcd", " //ef", "g"}},
      {"no style chosen", kCommentNone, {0, 0}, {0, 3}, {"xyz"}, {"xyz"}},
  };
  for (const auto& row : rows) EXPECT_EQ(Surround(row.style, row.start, row.end, row.before), row.after) << row.what;
}

TEST(CommentSurround, AnEmptySelectionOrOneBlankIsNothingSelected) {
  EXPECT_TRUE(NothingSelected(""));
  EXPECT_TRUE(NothingSelected(" "));
  // Only a single blank counts as nothing, so two blanks or a tab are a selection.
  EXPECT_FALSE(NothingSelected("  "));
  EXPECT_FALSE(NothingSelected("\t"));
  EXPECT_FALSE(NothingSelected("x"));
}
