/*
 * Tests SourceEditor through the SourceWorkbench fixture: its Scintilla settings, the six script
 * styles and their lexers, completion from a QsciAPIs list, comment wrapping, bookmarks,
 * modified-line marks, address underlining and the find and replace dialogs. Most tests drive the
 * editor through page().Menus() actions, as the user would. They then read back editor properties,
 * the text through frame.Lines() and the status fixture's messages. Completion entries are
 * prepared in the background, so completion tests wait for apiPreparationFinished before asking
 * for entries.
 */
#include <Qsci/qsciapis.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerxml.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "EditorBookmarks.h"
#include "EditorSearchDialogs.h"
#include "ModalAnswer.h"
#include "ModifiedLineMarks.h"
#include "SourceGlyphs.h"
#include "SourceToolbar.h"
#include "SourceWorkbench.h"
#include "UrlHighlighter.h"

using namespace zorb3d;
using zorb3d::testing::kSmallCompletionList;
using zorb3d::testing::MessageBoxRecorder;
using zorb3d::testing::SourceWorkbench;

namespace {

// Splitting with SkipEmptyParts turns a missing or empty keyword set into an empty list.
QStringList Words(const QsciLexer* lexer, int set) {
  return QString::fromLatin1(lexer->keywords(set)).split(u' ', Qt::SkipEmptyParts);
}

// Renders an icon at 16 by 16, so two icons can be compared pixel for pixel or by the image's
// cache key.
QImage IconImage(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

// Waits until the completion entries are ready.
void WaitForEntries(QsciAPIs* apis) {
  ASSERT_NE(apis, nullptr);
  QSignalSpy prepared(apis, &QsciAPIs::apiPreparationFinished);
  // Times out after ten seconds, so a list that never finishes fails the test instead of hanging
  // it.
  ASSERT_TRUE(prepared.wait(10000));
}

// Whether the list for the words before the caret offers `word` (an item is the word, followed by
// a blank or by the words before it in brackets).
bool Offers(QsciAPIs* apis, const QStringList& context, const QString& word) {
  QStringList list;
  // The last word in context is the prefix to complete, and the words before it narrow the
  // entries, e.g. {"Math", "a"} offers Math's members starting with "a".
  apis->updateAutoCompletionList(context, list);
  for (const QString& item : list) {
    if (item.section(u' ', 0, 0) == word) return true;
  }
  // On a miss, the whole offered list is printed, joined by '|', to show what came back instead.
  ADD_FAILURE() << list.join('|').toStdString();
  return false;
}

}  // namespace

TEST(SourceEditor, SettingsOfTheEditor) {
  SourceWorkbench w;
  SourceEditor& e = w.editor();
  EXPECT_EQ(e.objectName(), "AdvMemo1");
  EXPECT_EQ(e.tabWidth(), 4);
  EXPECT_EQ(e.wrapMode(), QsciScintilla::WrapNone);
  EXPECT_FALSE(e.autoIndent());
  EXPECT_EQ(e.edgeMode(), QsciScintilla::EdgeLine);
  EXPECT_EQ(e.edgeColor(), QColor(226, 226, 226));
  EXPECT_EQ(e.folding(), QsciScintilla::NoFoldStyle);
  EXPECT_EQ(e.callTipsPosition(), QsciScintilla::CallTipsBelowText);
  EXPECT_EQ(e.marginType(SourceEditor::kNumberMargin), QsciScintilla::NumberMargin);
  // The number margin must fit at least four digits in the editor font.
  const int digitWidth = QFontMetrics(EditorFont()).horizontalAdvance(QStringLiteral("0000"));
  EXPECT_GE(e.marginWidth(SourceEditor::kNumberMargin), digitWidth);
  EXPECT_EQ(e.SendScintilla(QsciScintillaBase::SCI_GETCARETLINEBACK), 0xE2E2E2);
  EXPECT_EQ(e.SendScintilla(QsciScintillaBase::SCI_GETCARETLINEVISIBLEALWAYS), 1);
  // Markers show in the gutter, never as a line's background.
  EXPECT_EQ(e.marginWidth(SourceEditor::kModifiedMargin), 4);
  // The modified margin shows only the ModifiedLineMarks marker bit. The bookmark margin shows the
  // three lowest marker bits, the ones tested for bookmarks below.
  EXPECT_EQ(e.marginMarkerMask(SourceEditor::kModifiedMargin), 1 << ModifiedLineMarks::kMarker);
  EXPECT_EQ(e.marginMarkerMask(SourceEditor::kBookmarkMargin), 0x7);
  // Style 0 comes last, so the loop also checks switching back to no lexer.
  for (const int style : {1, 2, 3, 4, 5, 0}) {  // a lexer keeps the gutter
    w.page().SelectScriptStyle(style);
    EXPECT_EQ(e.marginMarkerMask(SourceEditor::kModifiedMargin), 1 << ModifiedLineMarks::kMarker) << style;
    EXPECT_GE(e.marginWidth(SourceEditor::kNumberMargin), digitWidth) << style;
    // The line-number background must survive each lexer change, since a lexer sets its own
    // styles.
    EXPECT_EQ(e.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, QsciScintillaBase::STYLE_LINENUMBER), 0xEEEEEE);
  }
  EXPECT_FALSE(e.ActiveLineShown());  // switched off by the start-up set-up
  EXPECT_EQ(e.SendScintilla(QsciScintillaBase::SCI_GETMOUSEDWELLTIME), SourceEditor::kDwellMilliseconds);
  EXPECT_EQ(QFontInfo(EditorFont()).pixelSize(), 13);
  EXPECT_TRUE(QFontInfo(EditorFont()).fixedPitch());
}

TEST(SourceEditor, EachScriptStyleGivesItsLexerAndMarksItsMenuItem) {
  SourceWorkbench w;
  const struct {
    const char* item;
    const char* language;  // null: no lexer
  } rows[] = {{"None1", nullptr}, {"JS1", "JavaScript"}, {"HTML1", "HTML"},
              {"CSS1", "CSS"},    {"XML1", "XML"},       {"WEB1", "HTML"}};
  QSet<qint64> buttonImages;
  for (int style = 0; style < 6; ++style) {
    // StyleItems is indexed by style number, so the item at index 2 selects style 2.
    QAction* item = w.page().Menus().StyleItems[std::size_t(style)];
    ASSERT_EQ(item->objectName(), rows[style].item);
    item->trigger();
    EXPECT_TRUE(item->isChecked()) << style;
    // Triggering an item also stores its style in the settings.
    EXPECT_EQ(w.state.settings.ScriptStyle, style);
    QsciLexer* lexer = w.editor().lexer();
    if (!rows[style].language) {
      EXPECT_EQ(lexer, nullptr);
    } else {
      ASSERT_NE(lexer, nullptr) << style;
      EXPECT_STREQ(lexer->language(), rows[style].language) << style;
      // The active lexer is the very object StyleLexer keeps for that style.
      EXPECT_EQ(lexer, w.editor().StyleLexer(style));
    }
    // The Script Style button's icon changes with the style, and six different cache keys show
    // that each style gives its own image.
    buttonImages.insert(IconImage(w.page().Toolbar()->SpeedButton16->icon()).cacheKey());
  }
  EXPECT_TRUE(qobject_cast<QsciLexerJavaScript*>(w.editor().StyleLexer(1)));
  EXPECT_TRUE(qobject_cast<QsciLexerCSS*>(w.editor().StyleLexer(3)));
  EXPECT_TRUE(qobject_cast<QsciLexerXML*>(w.editor().StyleLexer(4)));
  EXPECT_EQ(buttonImages.size(), 6);
}

TEST(SourceEditor, TheSavedScriptStyleIsShownAtStartUp) {
  // The second argument is the saved script style, so 2 opens with the HTML lexer and its item
  // checked.
  SourceWorkbench w(kSmallCompletionList, 2);
  EXPECT_STREQ(w.editor().lexer()->language(), "HTML");
  EXPECT_TRUE(w.page().Menus().StyleItems[2]->isChecked());
}

TEST(SourceEditor, KeywordGroupsColoursAndFontsOfTheStyles) {
  SourceWorkbench w;
  QsciLexer* js = w.editor().StyleLexer(1);
  QsciLexer* html = w.editor().StyleLexer(2);
  QsciLexer* web = w.editor().StyleLexer(5);
  // Keyword set 1 holds the script words in both lower and upper case, and set 2 holds built-in
  // functions such as alert.
  EXPECT_TRUE(Words(js, 1).contains("function"));
  EXPECT_TRUE(Words(js, 1).contains("FUNCTION"));
  EXPECT_TRUE(Words(js, 2).contains("alert"));
  EXPECT_TRUE(Words(js, 2).contains("parseInt"));
  EXPECT_TRUE(Words(html, 1).contains("table"));  // the table group joins the tag words
  EXPECT_TRUE(Words(html, 1).contains("href"));
  // The HTML and WEB lexers keep different tag lists: "ilayer" is only in WEB's, and "html" is
  // missing from WEB's.
  EXPECT_FALSE(Words(html, 1).contains("ilayer"));
  EXPECT_TRUE(Words(web, 1).contains("ilayer"));
  EXPECT_FALSE(Words(web, 1).contains("html"));
  EXPECT_TRUE(Words(web, 2).contains("location"));
  EXPECT_FALSE(Words(web, 2).contains("default"));  // only the first 24 script words

  const struct {
    int style;
    int lexerStyle;
    QColor colour;
    bool bold;
    bool italic;
  } looks[] = {
      {1, QsciLexerJavaScript::Comment, QColor(0, 128, 0), false, true},
      {1, QsciLexerJavaScript::Number, Qt::black, true, false},
      {1, QsciLexerJavaScript::Keyword, Qt::blue, true, false},
      {1, QsciLexerJavaScript::KeywordSet2, QColor(0, 0, 128), true, false},
      {2, QsciLexerHTML::HTMLNumber, QColor(128, 128, 128), false, false},
      {2, QsciLexerHTML::Tag, QColor(0, 0, 128), false, false},
      {2, QsciLexerHTML::HTMLComment, QColor(0, 128, 0), false, true},
      {3, QsciLexerCSS::ClassSelector, QColor(0, 128, 0), false, false},
      {4, QsciLexerHTML::HTMLNumber, QColor(128, 128, 128), true, false},
      {5, QsciLexerHTML::Tag, QColor(255, 0, 255), true, false},
  };
  // Each row names a script style, one of its lexer's style numbers and the expected colour, bold
  // and italic. For example, HTMLNumber is grey in both the HTML and XML styles but bold only in
  // XML.
  for (const auto& look : looks) {
    const QsciLexer* lexer = w.editor().StyleLexer(look.style);
    EXPECT_EQ(lexer->color(look.lexerStyle), look.colour) << look.style << " " << look.lexerStyle;
    EXPECT_EQ(lexer->font(look.lexerStyle).bold(), look.bold) << look.style << " " << look.lexerStyle;
    EXPECT_EQ(lexer->font(look.lexerStyle).italic(), look.italic) << look.style << " " << look.lexerStyle;
  }
}

TEST(SourceEditor, CompletionOffersTheEntriesOfTheList) {
  SourceWorkbench w(kSmallCompletionList, 1);
  QsciAPIs* apis = w.editor().CompletionApis();
  WaitForEntries(apis);
  EXPECT_EQ(w.editor().autoCompletionSource(), QsciScintilla::AcsAPIs);
  // Only "." separates words, so "Math" followed by "a" forms the context for Math's members.
  EXPECT_EQ(w.editor().lexer()->autoCompletionWordSeparators(), QStringList{"."});
  EXPECT_TRUE(Offers(apis, {"ale"}, "alert"));
  EXPECT_TRUE(Offers(apis, {"Math", "a"}, "abs"));
  QList<int> shifts;
  // A call tip for "alert" shows its argument list from the completion entries.
  EXPECT_TRUE(apis->callTips({"alert", ""}, 0, QsciScintilla::CallTipsNoContext, shifts).contains("alert(message) "));

  w.editor().setText("ale");
  w.editor().setCursorPosition(0, 3);
  w.editor().autoCompleteFromAPIs();
  EXPECT_TRUE(w.editor().isListActive());
  // The current entry is copied into this buffer, and the zero fill keeps the copied text
  // terminated.
  QByteArray current(64, '\0');
  w.editor().SendScintilla(QsciScintillaBase::SCI_AUTOCGETCURRENTTEXT, static_cast<unsigned long>(0), current.data());
  EXPECT_STREQ(current.constData(), "alert");
  // Closes the list so that it does not stay open after the test.
  w.editor().cancelList();
}

TEST(SourceEditor, CompletionOffersTheShippedList) {
  // No completion list is handed to the fixture, and style 1 is JavaScript.
  SourceWorkbench w(nullptr, 1);
  w.dir.write("data/jsacl", zorb3d::testing::TempDir::read(QStringLiteral(ZORB3D_SOURCE_DIR "/data/jsacl")));
  // Setting up again reads data/jsacl from the fixture's folder, which now holds the shipped list.
  w.frame.SetUpWorkbench();  // now the list is there
  QsciAPIs* apis = w.editor().CompletionApis();
  WaitForEntries(apis);
  EXPECT_TRUE(Offers(apis, {"o3djs", "req"}, "require"));
  EXPECT_TRUE(Offers(apis, {"o3djs", "webgl", "make"}, "makeClients"));
}

TEST(SourceEditor, WithoutTheListTheErrorBoxShowsAndCompletionIsOff) {
  SourceWorkbench w(nullptr, 1);
  // A missing list is reported once through the error channel, and completion is switched off with
  // no QsciAPIs object.
  EXPECT_EQ(w.status.errors, QStringList{"Could Not Load AutoCompletion List"});
  EXPECT_EQ(w.editor().autoCompletionSource(), QsciScintilla::AcsNone);
  EXPECT_EQ(w.editor().CompletionApis(), nullptr);
}

TEST(SourceEditor, SurroundAsCommentWrapsTheSelectionOneEditPerMarker) {
  const struct {
    const char* what;
    int item;  // comment style of the menu item
    QStringList before;
    int lineFrom, indexFrom, lineTo, indexTo;
    QStringList after;
    int edits;
  } rows[] = {
      {"JavaCode", 3, {"a", "   b", "c"}, 0, 0, 2, 1, {" /**a", "   *b", "c*/ "}, 3},
      {"HTML", 2, {"xyz"}, 0, 0, 0, 3, {" <!--xyz--> "}, 2},
      {"One Line", 1, {"var x = 1;"}, 0, 4, 0, 9, {"var  //x = 1;"}, 1},
  };
  for (const auto& row : rows) {
    SourceWorkbench w;
    w.frame.SetLines(row.before);
    w.status.statusBar = "old";
    w.editor().setSelection(row.lineFrom, row.indexFrom, row.lineTo, row.indexTo);
    QSignalSpy edited(&w.editor(), &SourceEditor::Edited);
    // CommentItems is indexed by comment style: 1 One Line, 2 HTML, 3 JavaCode.
    w.page().Menus().CommentItems[std::size_t(row.item)]->trigger();
    EXPECT_EQ(w.frame.Lines(), row.after) << row.what;
    EXPECT_EQ(w.state.settings.CommentStyle, row.item);
    // A successful wrap clears whatever the status bar held.
    EXPECT_EQ(w.status.statusBar, "");
    EXPECT_EQ(edited.count(), row.edits) << row.what;
    // Each marker is its own undo step, so undoing it that many times restores the original lines
    // exactly.
    for (int i = 0; i < row.edits; ++i) w.editor().undo();
    EXPECT_EQ(w.frame.Lines(), row.before) << row.what;
  }
}

TEST(SourceEditor, SurroundAsCommentWithoutSelectionOnlyTellsTheStatusBar) {
  // A selection of a single blank counts the same as no selection.
  for (const QString& text : {QString(), QStringLiteral(" ")}) {
    SourceWorkbench w;
    w.frame.SetLines({"a b"});
    if (!text.isEmpty()) w.editor().setSelection(0, 1, 0, 2);
    w.page().Menus().CommentItems[2]->trigger();
    EXPECT_EQ(w.frame.Lines(), QStringList{"a b"});
    EXPECT_EQ(w.status.statusBar, "Nothing Selected. Select Text to Surround with Comment First");
  }
}

TEST(SourceEditor, TheCurrentCommentStyleShowsItsMarkedImage) {
  SourceWorkbench w;
  const SourceMenus& menus = w.page().Menus();
  const char* markers[] = {"", "//", "<!--", "/**"};
  // markers is indexed by comment style, so its empty entry at 0 is never drawn.
  const auto image = [&](int style, bool marked) {
    return DrawCommentGlyph(QString::fromLatin1(markers[style]), marked, 16).toImage();
  };
  // Before any style is chosen, the parent item shows the HTML glyph, marked.
  EXPECT_EQ(IconImage(menus.SurroundAsComment1->icon()), image(2, true));  // no style chosen yet
  for (int chosen = 1; chosen <= 3; ++chosen) {
    menus.CommentItems[std::size_t(chosen)]->trigger();
    for (int style = 1; style <= 3; ++style)
      EXPECT_EQ(IconImage(menus.CommentItems[std::size_t(style)]->icon()), image(style, style == chosen));
    EXPECT_EQ(IconImage(menus.SurroundAsComment1->icon()), image(chosen, true));
  }
}

TEST(SourceEditor, BookmarksMarkALineAndBringItToTheTop) {
  SourceWorkbench w;
  QStringList lines;
  for (int i = 0; i < 300; ++i) lines << QStringLiteral("line %1").arg(i);
  w.frame.SetLines(lines);
  w.frame.show();
  const SourceMenus& menus = w.page().Menus();
  w.editor().setCursorPosition(120, 3);
  // Index 2 is bookmark 3. Setting it gives both its set and go-to items an icon, while unset
  // bookmark 1 keeps none.
  menus.SetBookmarkItems[2]->trigger();
  EXPECT_FALSE(menus.SetBookmarkItems[2]->icon().isNull());
  EXPECT_FALSE(menus.GoToBookmarkItems[2]->icon().isNull());
  EXPECT_TRUE(menus.GoToBookmarkItems[0]->icon().isNull());
  w.editor().setCursorPosition(5, 2);
  menus.GoToBookmarkItems[2]->trigger();
  // Going to a bookmark scrolls its line to the top and puts the caret at column 0, not at the
  // column 3 where it was set.
  EXPECT_EQ(w.editor().firstVisibleLine(), 120);
  EXPECT_EQ(w.caret(), (QPair<int, int>(120, 0)));

  w.editor().setCursorPosition(200, 1);
  menus.SetBookmarkItems[2]->trigger();  // the mark moves
  // Line takes the bookmark number counted from 1, so 3 is the bookmark set through index 2.
  EXPECT_EQ(w.editor().Bookmarks().Line(3), 200);
  // Setting a bookmark again clears its marker from the old line.
  EXPECT_EQ(w.editor().markersAtLine(120) & 0x7, 0u);

  w.editor().setCursorPosition(7, 1);
  menus.GoToBookmarkItems[0]->trigger();  // bookmark 1 is not set
  // Going to an unset bookmark leaves the caret where it was.
  EXPECT_EQ(w.caret(), (QPair<int, int>(7, 1)));
}

TEST(SourceEditor, EditedLinesAreMarkedAndAddressesUnderlined) {
  SourceWorkbench w;
  w.frame.SetLines({"one", "see http://example.com/a here", "three"});
  // Setting the lines is not an edit, so no line starts out marked.
  for (int line = 0; line < 3; ++line) EXPECT_FALSE(w.editor().ModifiedLines().IsMarked(line));
  const int inside = w.editor().positionFromLineIndex(1, 10);
  const int before = w.editor().positionFromLineIndex(1, 2);
  // Index 10 falls inside the address, and index 2 falls in "see" before it.
  EXPECT_TRUE(w.editor().Urls().IsUrlAt(inside));
  EXPECT_FALSE(w.editor().Urls().IsUrlAt(before));
  w.editor().insertAt("x", 2, 0);
  EXPECT_TRUE(w.editor().ModifiedLines().IsMarked(2));
  // Only the edited line is marked.
  EXPECT_FALSE(w.editor().ModifiedLines().IsMarked(0));
  w.editor().insertAt("www.example.org ", 0, 0);
  EXPECT_TRUE(w.editor().Urls().IsUrlAt(w.editor().positionFromLineIndex(0, 4)));
}

TEST(SourceEditor, FindAndReplaceDialogsStopAtTheEndWithTheirTexts) {
  SourceWorkbench w;
  w.frame.SetLines({"alpha beta", "Alpha"});
  w.editor().setCursorPosition(0, 0);
  EditorFindDialog* find = w.page().FindDialog();
  find->FindText->setText("alpha");
  MessageBoxRecorder boxes;
  // FindNext selects the match and returns true.
  EXPECT_TRUE(find->FindNext());
  EXPECT_EQ(w.editor().selectedText(), "alpha");
  EXPECT_TRUE(find->FindNext());  // without regard to case
  EXPECT_EQ(w.caret(), (QPair<int, int>(1, 5)));
  // After the last match the search does not wrap: it returns false and shows its message once.
  EXPECT_FALSE(find->FindNext());
  EXPECT_EQ(boxes.texts, QStringList{"Finished searching the document. The search item was not found."});

  EditorReplaceDialog* replace = w.page().ReplaceDialog();
  replace->FindText->setText("alpha");
  replace->ReplaceText->setText("gamma");
  // ReplaceAll returns the number of replacements and makes them all as one undo step.
  EXPECT_EQ(replace->ReplaceAll(), 2);
  EXPECT_EQ(w.frame.Lines(), (QStringList{"gamma beta", "gamma"}));
  w.editor().undo();  // one edit
  EXPECT_EQ(w.frame.Lines(), (QStringList{"alpha beta", "Alpha"}));
  replace->FindText->setText("delta");
  EXPECT_EQ(replace->ReplaceAll(), 0);
  // With no match it returns 0 and shows its own message.
  EXPECT_EQ(boxes.texts.last(), "Text not found");
}
