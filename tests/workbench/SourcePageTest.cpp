/*
 * Tests the source page of the workbench frame through SourceWorkbench: toolbar layout, menus, the
 * debugger switch, writing and showing the page on Run, when the structure is parsed or requested,
 * marking the scene modified, mouse selection, Go To Declaration, error hints and dropped files.
 * MenuItems turns a menu into text so a whole menu compares as one list, and MenuItem finds an
 * entry by its text. The struct after them records the editor text at each StructureParsed signal,
 * so tests can count parses and see the text each parse saw.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWebEngineView>

#include "SourceSidePanels.h"
#include "SourceToolbar.h"
#include "SourceWorkbench.h"
#include "WaitUntil.h"

using namespace zorb3d;
using zorb3d::testing::SourceWorkbench;
using zorb3d::testing::TempDir;

namespace {

QStringList MenuItems(const QMenu* menu) {
  QStringList items;
  for (const QAction* action : menu->actions()) {
    // Separators become "-" and invisible entries get " (hidden)", so hidden entries are checked
    // too.
    const QString text = action->isSeparator() ? QStringLiteral("-") : action->text();
    items << text + (action->isVisible() ? "" : " (hidden)");
  }
  return items;
}

QAction* MenuItem(const QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions()) {
    if (action->text() == text) return action;
  }
  // A missing entry fails the test, and the caller gets nullptr.
  ADD_FAILURE() << text.toStdString();
  return nullptr;
}

// Stands in for the structure tree: parses when the structure is dirty, and keeps what it saw.
// Records the editor's text at each parse of the structure tree.
struct StructureTreeStandIn {
  QStringList parses;
  // The lambda holds references to this object and to w, so neither may be destroyed while the
  // connection can still fire.
  explicit StructureTreeStandIn(SourceWorkbench& w) {
    QObject::connect(w.frame.SidePanels(), &SourceSidePanels::StructureParsed,
                     [this, &w] { parses << w.editor().text(); });
  }
};

}  // namespace

TEST(SourcePage, ToolbarButtonsAndPlaces) {
  SourceWorkbench w;
  w.frame.show();
  const struct {
    const char* name;
    const char* hint;
    int left;
    int width;
  } buttons[] = {{"SpeedButton6", "Undo", 8, 42},
                 {"SpeedButton7", "Redo", 51, 42},
                 {"SpeedButton8", "Find", 104, 42},
                 {"SpeedButton9", "Replace", 147, 42},
                 {"SpeedButton16", "Script Style", 200, 42},
                 {"SpeedButton10", "Run", 248, 42},
                 {"SpeedButton15", "Run Options", 287, 22}};
  // Buttons and images are found by object name, so renaming one breaks these lookups.
  auto* panel = w.frame.findChild<SourceToolbar*>("Panel3");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->height(), 41);
  EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(Qt::white));
  for (const auto& b : buttons) {
    auto* button = panel->findChild<QToolButton*>(b.name);
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_EQ(button->toolTip(), b.hint);
    // Every button sits at top 8 with height 23, and left and width come from the table, e.g. Run
    // at 248, 42 wide.
    EXPECT_EQ(button->geometry(), QRect(b.left, 8, b.width, 23)) << b.name;
    EXPECT_TRUE(button->autoRaise());
    EXPECT_FALSE(button->icon().isNull()) << b.name;
  }
  // Five 16-by-16 images follow the Run Options button, 22 pixels apart, starting at 315.
  const int imageLefts[] = {315, 337, 359, 381, 403};
  for (int i = 0; i < 5; ++i) {
    auto* image = panel->findChild<QLabel*>(QStringLiteral("Image%1").arg(i + 1));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->geometry().left(), imageLefts[i]);
    EXPECT_EQ(image->size(), QSize(16, 16));
  }
  // SpeedButton11 has no tooltip, and SpeedButton12 starts disabled.
  EXPECT_TRUE(panel->findChild<QToolButton*>("SpeedButton11")->toolTip().isEmpty());
  EXPECT_FALSE(panel->findChild<QToolButton*>("SpeedButton12")->isEnabled());
  // The editor fills the row that a side panel will share.
  EXPECT_EQ(w.page().EditorRow()->count(), 1);
}

TEST(SourcePage, ModeButtonsStayRightAlignedAndShowTheMode) {
  SourceWorkbench w;
  w.frame.show();
  SourceToolbar* panel = w.page().Toolbar();
  // Three frame widths check that the mode buttons are placed again on each resize.
  for (const int width : {1000, 700, 1337}) {
    w.frame.resize(width, 400);
    w.frame.SelectPage(kSourcePage);
    QApplication::processEvents();
    const int toolbarWidth = panel->width();
    const QRect wgl = panel->SpeedButton12->geometry();
    const QRect o3d = panel->SpeedButton11->geometry();
    // The WGL button's left edge is the toolbar width minus two 42-pixel buttons, an 8-pixel
    // margin and a 6-pixel gap. On a 1000-pixel toolbar that is 902, and the O3D button starts 48
    // further right, at 950.
    EXPECT_EQ(wgl.left(), toolbarWidth - 42 - 42 - 8 - 6) << width;
    EXPECT_EQ(o3d.left(), wgl.left() + 42 + 6) << width;
  }
  const auto glyphs = [&] {
    // Both mode glyphs are rendered at 36 by 16, so the pair can be compared pixel by pixel.
    return std::pair(panel->SpeedButton11->icon().pixmap(36, 16).toImage(),
                     panel->SpeedButton12->icon().pixmap(36, 16).toImage());
  };
  const auto onGlyphs = glyphs();
  panel->SpeedButton11->click();  // O3D while O3D is on: nothing changes
  EXPECT_TRUE(w.page().O3DMode());
  // Clicking the mode that is already on changes neither the mode nor the glyphs.
  EXPECT_EQ(glyphs(), onGlyphs);
  w.page().SpeedButton12Click();  // the button is disabled; its handler still switches
  EXPECT_FALSE(w.page().O3DMode());
  // Switching the mode changes both glyphs, and switching back restores the first pair exactly.
  EXPECT_NE(glyphs().first, onGlyphs.first);
  EXPECT_NE(glyphs().second, onGlyphs.second);
  panel->SpeedButton11->click();
  EXPECT_TRUE(w.page().O3DMode());
  EXPECT_EQ(glyphs(), onGlyphs);
}

TEST(SourcePage, MenusHoldTheirItemsInOrder) {
  SourceWorkbench w;
  const SourceMenus& menus = w.page().Menus();
  EXPECT_EQ(MenuItems(menus.EditorAdvPopupMenu1), (QStringList{"Undo",
                                                               "Redo",
                                                               "-",
                                                               "Copy",
                                                               "Cut",
                                                               "Paste",
                                                               "Delete",
                                                               "-",
                                                               "Run",
                                                               "Debugger On",
                                                               "Set Web Browsers (hidden)",
                                                               "-",
                                                               "Go To Declaration",
                                                               "- (hidden)",
                                                               "Fold All (hidden)",
                                                               "Unfold All (hidden)",
                                                               "-",
                                                               "Set Bookmark",
                                                               "Go To Bookmark",
                                                               "-",
                                                               "Surround as Comment",
                                                               "-",
                                                               "Add to Base Scene List (hidden)",
                                                               "Set Base Scene (hidden)",
                                                               "- (hidden)",
                                                               "Select All"}));
  // Set Bookmark holds three entries and Surround as Comment holds the three comment styles, in
  // the order of their style numbers.
  EXPECT_EQ(MenuItems(MenuItem(menus.EditorAdvPopupMenu1, "Set Bookmark")->menu()),
            (QStringList{"Bookmark 1", "Bookmark 2", "Bookmark 3"}));
  EXPECT_EQ(MenuItems(MenuItem(menus.EditorAdvPopupMenu1, "Surround as Comment")->menu()),
            (QStringList{"One Line", "HTML", "JavaCode"}));
  EXPECT_EQ(MenuItems(menus.RunPopupMenu1), (QStringList{"Debugger On", "- (hidden)", "Set Web Browsers (hidden)"}));
  EXPECT_EQ(MenuItems(menus.ScriptStylePopUpMenu), (QStringList{"None", "JavaScript", "HTML", "CSS", "XML", "WEB"}));
  EXPECT_EQ(menus.RunWithoutDebugger1->objectName(), "RunWithoutDebugger1");
  EXPECT_EQ(menus.DebugScript1->objectName(), "DebugScript1");
  // The menus are children of the frame, found by object name.
  for (const char* name : {"EditorAdvPopupMenu1", "RunPopupMenu1", "ScriptStylePopUpMenu"})
    EXPECT_NE(w.frame.findChild<QMenu*>(name), nullptr) << name;

  w.frame.show();
  w.page().Toolbar()->SpeedButton15->click();
  EXPECT_TRUE(menus.RunPopupMenu1->isVisible());
  const QToolButton* run = w.page().Toolbar()->SpeedButton10;
  // The run options menu opens below the Run button: 8 pixels right of its left edge and two
  // button heights below its top, in global coordinates.
  EXPECT_EQ(menus.RunPopupMenu1->pos(), w.frame.mapToGlobal(QPoint(run->x() + 8, run->y() + 2 * run->height())));
  menus.RunPopupMenu1->hide();
}

TEST(SourcePage, DebuggerOnShowsInBothMenus) {
  SourceWorkbench w;
  const SourceMenus& menus = w.page().Menus();
  // The debugger starts on: DebugScript1 is checked and RunWithoutDebugger1 shows an icon.
  EXPECT_TRUE(menus.DebugScript1->isChecked());
  EXPECT_FALSE(menus.RunWithoutDebugger1->icon().isNull());
  // Both entries toggle the same frame setting, and the check mark and icon follow it from either
  // side.
  menus.DebugScript1->trigger();
  EXPECT_FALSE(w.frame.DebuggerOn());
  EXPECT_FALSE(menus.DebugScript1->isChecked());
  EXPECT_TRUE(menus.RunWithoutDebugger1->icon().isNull());
  menus.RunWithoutDebugger1->trigger();
  EXPECT_TRUE(w.frame.DebuggerOn());
  EXPECT_TRUE(menus.DebugScript1->isChecked());
  EXPECT_FALSE(menus.RunWithoutDebugger1->icon().isNull());
}

TEST(SourcePage, RunWritesTheShownPageOrSaysNothingToUpdate) {
  const struct {
    const char* what;
    bool modelImported;
    bool sceneOpen;
    const char* page;  // null: nothing written
  } rows[] = {{"after an import", true, false, "o3d/temp.html"},
              {"an opened scene", false, true, "scene_temp.html"},
              {"nothing shown", false, false, nullptr}};
  for (const auto& row : rows) {
    // The toolbar button and the context-menu entry must behave the same, so every row runs both
    // ways.
    for (const bool fromMenu : {false, true}) {
      SourceWorkbench w;
      QDir().mkpath(w.dir.file("o3d"));
      w.state.runtime.ModelImported = row.modelImported;
      w.state.runtime.SceneOpen = row.sceneOpen;
      // SceneWorkPath is set in every row, but only an open scene writes there. An import writes
      // o3d/temp.html instead.
      w.state.runtime.SceneWorkPath = w.dir.file("scene_temp.html");
      w.frame.SetLines({"<html><body>run</body></html>"});
      if (fromMenu) {
        MenuItem(w.page().Menus().EditorAdvPopupMenu1, "Run")->trigger();
      } else {
        w.page().Toolbar()->SpeedButton10->click();
      }
      if (!row.page) {
        EXPECT_EQ(w.status.statusBar, "Nothing to Update");
        // With nothing shown, no html file is written anywhere in the folder.
        EXPECT_TRUE(QDir(w.dir.path()).entryList({"*.html"}, QDir::Files).isEmpty());
        EXPECT_FALSE(QFile::exists(w.dir.file("o3d/temp.html")));
        continue;
      }
      const QString page = w.dir.file(row.page);
      // The lines are written with a CRLF ending.
      EXPECT_EQ(TempDir::read(page), "<html><body>run</body></html>\r\n") << row.what;
      // The viewer then loads the written file, and the scene no longer counts as modified.
      EXPECT_EQ(w.frame.Viewer()->url(), QUrl::fromLocalFile(page)) << row.what;
      EXPECT_FALSE(w.state.runtime.SceneModified);
    }
  }
}

TEST(SourcePage, AWorkingPageThatCannotBeWrittenIsReported) {
  SourceWorkbench w;
  w.state.runtime.ModelImported = true;
  // A page path inside a missing folder makes the write fail.
  w.state.paths.ScenePagePath = w.dir.file("missing/folder/temp.html");
  w.page().Toolbar()->SpeedButton10->click();
  ASSERT_EQ(w.status.errors.size(), 1);
  // Exactly one error is reported, and it names the page file.
  EXPECT_TRUE(w.status.errors.first().contains("temp.html")) << w.status.errors.first().toStdString();
}

TEST(SourcePage, StructureKeysParseAtOnceAndAgainOneSecondLater) {
  const struct {
    Qt::Key key;
    const char* after;
  } rows[] = {{Qt::Key_Return, "abc\n"}, {Qt::Key_Space, "abc "}, {Qt::Key_Backspace, "ab"}};
  for (const auto& [key, after] : rows) {
    SourceWorkbench w;
    StructureTreeStandIn tree(w);
    w.frame.show();
    w.frame.SelectPage(kSourcePage);
    w.editor().setFocus();
    w.frame.SetLines({"ab"});
    w.editor().setCursorPosition(0, 2);
    QTest::keyClick(&w.editor(), 'c');  // other keys only request: nothing is dirty
    EXPECT_TRUE(tree.parses.isEmpty());
    QTest::keyClick(&w.editor(), key);
    ASSERT_EQ(tree.parses.size(), 1) << key;
    EXPECT_EQ(tree.parses[0], "abc") << "the parse sees the text before the key";
    QElapsedTimer sinceTheKey;
    sinceTheKey.start();
    // The key also starts a one-second timer for a second parse.
    EXPECT_TRUE(w.page().StructureTimer()->isActive());
    EXPECT_EQ(w.page().StructureTimer()->interval(), 1000);
    // Polls for up to five seconds for the second parse.
    EXPECT_TRUE(zorb3d::testing::WaitUntil([&tree] { return tree.parses.size() == 2; }, 5000));
    EXPECT_GE(sinceTheKey.elapsed(), 950) << "the second parse waits for the timer";
    EXPECT_EQ(tree.parses[1], after) << key;
    // The timer is not started again after the delayed parse.
    EXPECT_FALSE(w.page().StructureTimer()->isActive());
  }
}

TEST(SourcePage, UndoAndRedoButtonsRequestTheStructureTheMenuItemsDoNot) {
  const struct {
    const char* what;
    std::function<void(SourceWorkbench&)> command;
    int requests;  // with nothing to undo or redo, so without a text change
  } rows[] = {
      {"Undo button", [](SourceWorkbench& w) { w.page().Toolbar()->SpeedButton6->click(); }, 1},
      {"Redo button", [](SourceWorkbench& w) { w.page().Toolbar()->SpeedButton7->click(); }, 1},
      {"Undo item", [](SourceWorkbench& w) { MenuItem(w.page().Menus().EditorAdvPopupMenu1, "Undo")->trigger(); }, 0},
      {"Redo item", [](SourceWorkbench& w) { MenuItem(w.page().Menus().EditorAdvPopupMenu1, "Redo")->trigger(); }, 0},
  };
  for (const auto& row : rows) {
    SourceWorkbench w;
    QSignalSpy requests(&w.frame, &TgwsViewPanelFrame::StructureUpdateRequested);
    row.command(w);
    // The toolbar buttons request a structure update even with nothing to undo or redo. The menu
    // entries request nothing themselves.
    EXPECT_EQ(requests.count(), row.requests) << row.what;
  }
  SourceWorkbench w;
  w.editor().insert("x");
  QSignalSpy requests(&w.frame, &TgwsViewPanelFrame::StructureUpdateRequested);
  w.page().Toolbar()->SpeedButton6->click();
  EXPECT_EQ(w.editor().text(), "");
  // With something to undo, the text change requests one update and the button another.
  EXPECT_EQ(requests.count(), 2);  // the change and the button
}

TEST(SourcePage, AnEditMarksTheSceneModifiedOnlyWhenAPageIsShown) {
  const struct {
    bool modelImported;
    bool sceneOpen;
    bool modified;
  } rows[] = {{false, false, false}, {true, false, true}, {false, true, true}};
  for (const auto& row : rows) {
    SourceWorkbench w;
    w.state.runtime.ModelImported = row.modelImported;
    w.state.runtime.SceneOpen = row.sceneOpen;
    QSignalSpy requests(&w.frame, &TgwsViewPanelFrame::StructureUpdateRequested);
    // Setting the lines counts as loading, not as an edit: no modified flag and no update request.
    w.frame.SetLines({"set by an import"});
    EXPECT_FALSE(w.state.runtime.SceneModified);
    EXPECT_EQ(requests.count(), 0);
    w.editor().insertAt("typed", 0, 0);
    EXPECT_EQ(w.state.runtime.SceneModified, row.modified);
    // A typed edit requests one structure update in every row and shows the active line again.
    EXPECT_EQ(requests.count(), 1);
    EXPECT_TRUE(w.editor().ActiveLineShown());
  }
}

TEST(SourcePage, MousePressSelectsInNavyWithoutTheActiveLine) {
  SourceWorkbench w;
  w.frame.show();
  w.frame.SelectPage(kSourcePage);
  w.frame.SetLines({"one", "two"});
  w.editor().setSelectionBackgroundColor(Qt::red);  // as after a script error
  QWidget* viewport = w.editor().viewport();
  const QPoint at(60, 5);
  // While the left button is down, the active line is hidden, both in the editor's own flag and in
  // Scintilla's caret line.
  QTest::mousePress(viewport, Qt::LeftButton, {}, at);
  EXPECT_FALSE(w.editor().ActiveLineShown());
  EXPECT_EQ(w.editor().SendScintilla(QsciScintillaBase::SCI_GETCARETLINEVISIBLE), 0);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
  // Releasing the button shows the active line again.
  EXPECT_TRUE(w.editor().ActiveLineShown());
  w.editor().setSelection(0, 0, 1, 3);
  const QImage shown = viewport->grab().toImage();
  int navy = 0;
  int red = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QColor pixel = shown.pixelColor(x, y);
      navy += pixel == QColor(0, 0, 128);
      red += pixel == QColor(Qt::red);
    }
  }
  // More than 50 navy pixels and none of the red show that the press reset the selection colour to
  // navy.
  EXPECT_GT(navy, 50);
  EXPECT_EQ(red, 0);
}

TEST(SourcePage, GoToDeclarationUsesTheLastHoveredWord) {
  struct Declaration {
    int Line;
    int Column;
    QString Name;
  };
  const std::vector<Declaration> declarations{{2, 9, "init"}, {40, 4, "draw"}, {60, 9, "init"}};
  SourceWorkbench w;
  QStringList lines;
  for (int i = 0; i < 100; ++i) lines << QStringLiteral("line %1 with some text").arg(i);
  w.frame.SetLines(lines);
  w.frame.SetDeclarationLookup(FirstDeclarationIn(declarations));
  QAction* goTo = MenuItem(w.page().Menus().EditorAdvPopupMenu1, "Go To Declaration");

  w.page().AdvMemo1HintForWord("draw", 7);
  w.page().AdvMemo1HintForWord(" ", 8);  // a blank keeps the word
  EXPECT_EQ(w.page().HoveredWord(), "draw");
  goTo->trigger();
  EXPECT_EQ(w.caret(), (QPair<int, int>(40, 4)));

  w.page().AdvMemo1HintForWord("init", 7);
  goTo->trigger();
  EXPECT_EQ(w.caret(), (QPair<int, int>(2, 9)));

  w.page().AdvMemo1HintForWord("nowhere", 7);
  goTo->trigger();
  // A word with no declaration leaves the caret where the previous jump put it.
  EXPECT_EQ(w.caret(), (QPair<int, int>(2, 9)));
}

TEST(SourcePage, TheScriptErrorIsTheHintOfWordsOnTheCaretLine) {
  SourceWorkbench w;
  w.frame.SetLines({"a", "b", "c"});
  w.editor().setCursorPosition(1, 0);
  w.frame.ViewState().LastScriptError.Message = "x is not defined";
  // The error message is the hint only while ScriptErrorShown is set, and only for a word on the
  // caret line.
  EXPECT_EQ(w.page().AdvMemo1HintForWord("b", 1), "");  // no error shown
  w.frame.ViewState().ScriptErrorShown = true;
  EXPECT_EQ(w.page().AdvMemo1HintForWord("b", 1), "x is not defined");
  EXPECT_EQ(w.page().AdvMemo1HintForWord("c", 2), "");
}

TEST(SourcePage, FilesDroppedOnTheEditorAreHandedOnNotTyped) {
  SourceWorkbench w;
  w.frame.show();
  w.frame.SelectPage(kSourcePage);
  w.frame.SetLines({"ab"});
  QSignalSpy dropped(&w.editor(), &SourceEditor::FilesDropped);
  QWidget* target = w.editor().viewport();
  const QPoint at(5, 5);
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile("/home/ada/models/car.dae"), QUrl::fromLocalFile("/home/ada/a b.stl")});
  // A drag enter is sent before the drop, in the order a real drag would send them.
  QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  EXPECT_TRUE(drop.isAccepted());
  EXPECT_EQ(drop.dropAction(), Qt::CopyAction);  // never moved away from where it came from
  ASSERT_EQ(dropped.count(), 1);
  // The signal carries the local paths, with blanks kept, and the drag's source object, which is
  // null for files from another program.
  EXPECT_EQ(dropped.first().value(0).toStringList(), QStringList({"/home/ada/models/car.dae", "/home/ada/a b.stl"}));
  EXPECT_EQ(dropped.first().value(1).value<QObject*>(), nullptr);  // from another program
  // The dropped files are not inserted as text, and no status message is written.
  EXPECT_EQ(w.frame.Lines(), QStringList{"ab"});
  EXPECT_TRUE(w.status.messages.isEmpty());
}
