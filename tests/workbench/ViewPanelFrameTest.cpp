/*
 * Exercises the workbench view panel frame through its widgets, found by object name, and through
 * its handlers, which the tests call directly: toolbar layout, the editor's line port, page
 * selection, the browser menu, the debugger toggle, full screen, snapshots, download indication
 * and script-error reports. Tests that inspect reports or runtime flags use BoundFrame, which
 * binds the frame to a publisher state and to status channels that record every status call. Modal
 * file dialogs block the click that opens them, so each answer is queued beforehand with
 * AnswerNextModal. The later tests load real local pages and wait for loadFinished or for
 * asynchronous JavaScript answers, always with a timeout.
 */
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEngineView>
#include <memory>

#include "ModalAnswer.h"
#include "RecordingStatusChannels.h"
#include "SceneToolbar.h"
#include "SourcePage.h"
#include "SourceSidePanels.h"
#include "StructureTree.h"
#include "TempDir.h"
#include "TextFiles.h"
#include "ViewerPage.h"
#include "WaitUntil.h"
#include "gwsViewPanelFrameZ3D.h"

using namespace zorb3d;
using zorb3d::testing::AnswerNextModal;
using zorb3d::testing::MessageBoxRecorder;
using zorb3d::testing::TempDir;

namespace {

// Fails the current test through EXPECT_NE when no tool button has this object name, yet still
// returns null, so callers that use the result without their own ASSERT_NE depend on the button
// existing.
QToolButton* Button(const QWidget& frame, const char* name) {
  auto* button = frame.findChild<QToolButton*>(QString::fromLatin1(name));
  EXPECT_NE(button, nullptr) << name;
  return button;
}

// A frame bound to recording status channels.
struct BoundFrame {
  // state and status are declared before frame, so they are constructed before Bind runs in the
  // constructor body and destroyed only after the frame.
  PublisherState state;
  RecordingStatusChannels status;
  TgwsViewPanelFrame frame;
  BoundFrame() {
    frame.Bind(state, status);
    // The frame is sized but not shown; tests that need painting or page loads call show
    // themselves.
    frame.resize(900, 500);
  }
};

TEST(ViewPanelFrame, ToolbarAfterStartUp) {
  TgwsViewPanelFrame frame;
  frame.resize(1000, 400);
  frame.show();
  // The expected left edges step by 48, which is one 42-pixel button plus a 6-pixel gap; every
  // button sits at top 8 and is 23 high.
  const struct {
    const char* name;
    const char* hint;
    int left;
  } buttons[] = {{"SpeedButton1", "Back", 8},
                 {"SpeedButton2", "Forward", 56},
                 {"SpeedButton3", "Stop", 104},
                 {"SpeedButton4", "Home", 152},
                 {"SpeedButton17", "Base Scene List", 200}};
  for (const auto& b : buttons) {
    QToolButton* button = Button(frame, b.name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), b.hint) << b.name;
    EXPECT_EQ(button->geometry(), QRect(b.left, 8, 42, 23)) << b.name;
    EXPECT_TRUE(button->autoRaise()) << b.name;
    EXPECT_FALSE(button->icon().isNull()) << b.name;
  }
  // These two buttons are right-aligned, so only their hints are checked here; the next test
  // checks their positions.
  EXPECT_EQ(Button(frame, "SpeedButton5")->toolTip(), "Snap Shot");
  EXPECT_EQ(Button(frame, "SpeedButton13")->toolTip(), "Full Screen");
  // The viewer's top equals the toolbar's height, so the viewer begins directly below the toolbar.
  EXPECT_EQ(frame.Toolbar()->height(), 41);
  EXPECT_EQ(frame.Viewer()->objectName(), "EmbeddedWB1");
  EXPECT_EQ(frame.Viewer()->geometry().top(), 41);

  // The address combo box exists but stays hidden, and it starts with the home address as its only
  // item.
  auto* box = frame.findChild<QComboBox*>("ComboBox1");
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(box->count(), 1);
  EXPECT_EQ(box->itemText(0), QString::fromLatin1(kHomeAddress));
  EXPECT_EQ(box->currentText(), QString::fromLatin1(kHomeAddress));
  // The page starts muted, and Silent is off, which matches the debugger being on at start-up.
  EXPECT_TRUE(frame.ViewerWebPage()->isAudioMuted());
  EXPECT_FALSE(frame.ViewerWebPage()->Silent());
}

TEST(ViewPanelFrame, SnapShotAndFullScreenKeepTheRightMarginOnEveryResize) {
  TgwsViewPanelFrame frame;
  frame.show();
  // For width 1000: snap.left = 1000 - 42 - 42 - 8 - 6 = 902, full.left = 902 + 48 = 950, and
  // full's right edge is 992, which leaves the 8-pixel right margin.
  for (const int width : {1000, 700, 1337}) {
    frame.resize(width, 400);
    // Lets the resize events run the toolbar layout before any geometry is read.
    QApplication::processEvents();
    const int toolbarWidth = frame.Toolbar()->width();
    ASSERT_EQ(toolbarWidth, width);
    const QRect snap = Button(frame, "SpeedButton5")->geometry();
    const QRect full = Button(frame, "SpeedButton13")->geometry();
    EXPECT_EQ(snap.left(), toolbarWidth - 42 - 42 - 8 - 6) << width;
    EXPECT_EQ(full.left(), snap.left() + 48) << width;
    EXPECT_EQ(toolbarWidth - (full.left() + full.width()), 8) << width;
    EXPECT_EQ(snap.top(), 8);
  }
}

TEST(ViewPanelFrame, EditorPortKeepsLinesAndForgetsTheUndoHistory) {
  TgwsViewPanelFrame frame;
  // The cases cover an empty list, a single empty line, blank and trailing lines, non-ASCII
  // characters and an embedded zero character; each must come back from Lines exactly as it was
  // set.
  const QStringList cases[] = {{},
                               {""},
                               {"<html>", "", "  <body> x </body>", ""},
                               {QString(QChar(0xF7E9)) + "é"},
                               {QString("a") + QChar(0) + "b", "the line after a zero byte"}};
  for (const QStringList& lines : cases) {
    frame.SetLines(lines);
    // The lines are joined with '|' so a failing case can be identified in the output.
    EXPECT_EQ(frame.Lines(), lines) << lines.join('|').toStdString();
  }
  // Because one SetLines call is a single undoable edit, the undo below returns exactly to
  // "before".
  frame.SetLines({"before"});
  frame.SetLines({"one", "two"});
  EXPECT_TRUE(frame.Editor()->isUndoAvailable());
  frame.Editor()->undo();  // setting the lines is one edit
  EXPECT_EQ(frame.Lines(), QStringList{"before"});
  // Redo puts "one", "two" back, so the check after ClearUndoHistory shows that the text survives
  // while the history is gone.
  frame.Editor()->redo();
  frame.ClearUndoHistory();
  EXPECT_FALSE(frame.Editor()->isUndoAvailable());
  EXPECT_EQ(frame.Lines(), (QStringList{"one", "two"}));
}

TEST(ViewPanelFrame, ViewerPortSelectsPagesAndCaptions) {
  TgwsViewPanelFrame frame;
  frame.SetSourcePageVisible(false);
  EXPECT_FALSE(frame.PageControl()->isTabVisible(TgwsViewPanelFrame::kSourcePage));
  frame.SetSourcePageVisible(true);
  EXPECT_TRUE(frame.PageControl()->isTabVisible(TgwsViewPanelFrame::kSourcePage));
  // SelectPage takes the page constants; the source page is tab 1 and the scene page is tab 0.
  frame.SelectPage(kSourcePage);
  EXPECT_EQ(frame.PageControl()->currentIndex(), 1);
  frame.SelectPage(kScenePage);
  EXPECT_EQ(frame.PageControl()->currentIndex(), 0);
  frame.SetSourceCaption("Part.html");
  // The caption is checked on tab 0 of the tab widget named AdvPageControl1, which is looked up by
  // name rather than through PageControl().
  auto* tabs = frame.findChild<QTabWidget*>("AdvPageControl1");
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->tabText(0), "Part.html");
}

TEST(ViewPanelFrame, BrowserMenuItemsInOrder) {
  TgwsViewPanelFrame frame;
  auto* menu = frame.findChild<QMenu*>("BrowserAdvPopupMenu1");
  ASSERT_NE(menu, nullptr);
  QStringList items;
  // Separators are listed as "-" and invisible actions get a " (hidden)" suffix, so order and
  // visibility are compared in one list.
  for (QAction* action : menu->actions())
    items << (action->isSeparator() ? QStringLiteral("-") : action->text()) + (action->isVisible() ? "" : " (hidden)");
  EXPECT_EQ(items, (QStringList{"Back", "Forward", "-", "Home", "-", "Set Base Scene", "- (hidden)",
                                "Capture Scene (hidden)", "-", "Full Screen"}));
  // The viewer uses a custom context menu policy; the frame's handler pops the browser menu, which
  // is hidden again afterwards.
  EXPECT_EQ(frame.Viewer()->contextMenuPolicy(), Qt::CustomContextMenu);
  frame.EmbeddedWB1ShowContextMenu();
  EXPECT_TRUE(menu->isVisible());
  menu->hide();

  QSignalSpy baseScene(&frame, &TgwsViewPanelFrame::BaseSceneListRequested);
  // Index 5 is "Set Base Scene" in the list above; together with SpeedButton17 it must emit
  // BaseSceneListRequested exactly twice.
  menu->actions().at(5)->trigger();
  Button(frame, "SpeedButton17")->click();
  EXPECT_EQ(baseScene.count(), 2);
}

// The debugger starts on; each toggle flips DebuggerOn, sets the page's Silent flag to the
// opposite value and emits DebuggerChanged with the new state.
TEST(ViewPanelFrame, TogglingTheDebuggerTwiceRestoresSilentOff) {
  TgwsViewPanelFrame frame;
  QSignalSpy changed(&frame, &TgwsViewPanelFrame::DebuggerChanged);
  EXPECT_TRUE(frame.DebuggerOn());
  frame.ToggleDebugger();
  EXPECT_FALSE(frame.DebuggerOn());
  EXPECT_TRUE(frame.ViewerWebPage()->Silent());
  frame.ToggleDebugger();
  EXPECT_TRUE(frame.DebuggerOn());
  EXPECT_FALSE(frame.ViewerWebPage()->Silent());
  ASSERT_EQ(changed.count(), 2);
  EXPECT_FALSE(changed.at(0).at(0).toBool());
  EXPECT_TRUE(changed.at(1).at(0).toBool());
}

TEST(ViewPanelFrame, FullScreenTwiceLeavesTheWindowSizeableAndMaximised) {
  QWidget window;
  // The frame is a child of window, so window owns and deletes it; the full-screen switch acts on
  // this top-level window.
  auto* frame = new TgwsViewPanelFrame(&window);
  window.resize(800, 600);
  window.show();
  QToolButton* button = Button(*frame, "SpeedButton13");
  button->click();
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(window.isMaximized());
  EXPECT_EQ(button->toolTip(), "Set Normal Screen");
  // The icon's cache key identifies the full-screen icon, so the second click can be shown to swap
  // it back.
  const qint64 fullScreenIcon = button->icon().cacheKey();
  button->click();
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(window.isMaximized());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(button->toolTip(), "Set Full Screen");
  EXPECT_NE(button->icon().cacheKey(), fullScreenIcon);
}

TEST(ViewPanelFrame, SnapShotCancelledWritesNoFileConfirmedWritesABitmap) {
  TempDir dir;
  BoundFrame b;
  b.frame.show();
  QString title;
  // Queued before the click because the modal file dialog blocks until it is answered; rejecting
  // it must write nothing.
  AnswerNextModal([&title, &dir](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    dialog->setDirectory(dir.path());
    dialog->reject();
  });
  Button(b.frame, "SpeedButton5")->click();
  EXPECT_EQ(title, "Save Snap Shot Frame");
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

  AnswerNextModal([&dir](QWidget* modal) {  // the suggested "*.bmp" left as it is
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    // Accepting a name that is still a wildcard pattern must also leave the folder empty.
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(dir.file("*.bmp"));
    static_cast<QDialog*>(dialog)->accept();
  });
  b.frame.TakeSnapShot();
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

  QStringList filters;
  QString suffix;
  AnswerNextModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    filters = dialog->nameFilters();
    suffix = dialog->defaultSuffix();
    // The name has no suffix, so the dialog's default suffix "bmp" makes the saved file shot.bmp.
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(dir.file("shot"));
    static_cast<QDialog*>(dialog)->accept();
  });
  b.frame.TakeSnapShot();
  EXPECT_EQ(filters, QStringList{"Snap Shot (*.bmp)"});
  EXPECT_EQ(suffix, "bmp");
  const QImage shot(dir.file("shot.bmp"), "BMP");
  // On failure, the recorded status errors are printed to explain why no image could be read.
  ASSERT_FALSE(shot.isNull()) << b.status.errors.join(u'|').toStdString();
  EXPECT_EQ(shot.size(), b.frame.Viewer()->size());
  EXPECT_EQ(shot.depth(), 32);  // QImage reads 24-bit BMPs as RGB32
  // Offset 28 of a BMP header is the little-endian bits-per-pixel field.
  EXPECT_EQ(TempDir::read(dir.file("shot.bmp")).mid(28, 2), QByteArray("\x18\x00", 2));  // 24 bits a pixel
  EXPECT_TRUE(b.status.errors.isEmpty());

  AnswerNextModal([&dir](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    // The save into a folder that does not exist fails and is reported as a single status error
    // rather than failing silently.
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(dir.file("missing/folder/shot.bmp"));
    static_cast<QDialog*>(dialog)->accept();
  });
  b.frame.TakeSnapShot();
  EXPECT_EQ(b.status.errors, QStringList{"Unable to Save Snap Shot"});
}

// DownloadBegin marks the Stop button busy through a dynamic property; DownloadComplete and a
// click on Stop both clear it.
TEST(ViewPanelFrame, DownloadIndicationAndProgress) {
  BoundFrame b;
  QToolButton* stop = Button(b.frame, "SpeedButton3");
  b.frame.EmbeddedWB1DownloadBegin();
  EXPECT_TRUE(stop->property("busy").toBool());
  b.frame.EmbeddedWB1ProgressChange(40, 100);
  b.frame.EmbeddedWB1DownloadComplete();
  EXPECT_FALSE(stop->property("busy").toBool());
  b.frame.EmbeddedWB1DownloadBegin();
  stop->click();
  EXPECT_FALSE(stop->property("busy").toBool());
  // Only the ProgressChange call reaches the status channels; begin, complete and stop add no
  // progress entries.
  EXPECT_EQ(b.status.progress, (std::vector<ProgressCall>{{40, 100, 1}}));
}

// DocumentComplete returns to the scene page even when the source page was selected, requests one
// structure update and has the side panels parse once, which clears StructureDirty.
TEST(ViewPanelFrame, DocumentCompleteShowsTheScenePageAndParsesTheStructure) {
  BoundFrame b;
  QSignalSpy requested(&b.frame, &TgwsViewPanelFrame::StructureUpdateRequested);
  QSignalSpy parsed(b.frame.SidePanels(), &SourceSidePanels::StructureParsed);
  b.frame.SelectPage(kSourcePage);
  b.frame.EmbeddedWB1DocumentComplete();
  EXPECT_EQ(b.frame.PageControl()->currentIndex(), 0);
  EXPECT_EQ(requested.count(), 1);
  EXPECT_EQ(parsed.count(), 1);  // marked dirty, then parsed
  EXPECT_FALSE(b.state.runtime.StructureDirty);
}

// --- Script error reports through the handler ---------------------------------------------

struct ReportCase {
  const char* name;
  bool debuggerOn;
  bool modelImported;
  // The URL decides whether the report names a File or a Linked File.
  const char* url;
  // Line and column are strings because the handler receives them as text; "x" exercises an
  // unparseable column.
  const char* line;
  const char* column;
  QStringList statusLines;  // empty: no report
  int selectedLine;         // -1: the selection is left alone
  // Expects an "Unknown Error" message next to the report.
  bool unknownError;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class ScriptErrorReportCases : public ::testing::TestWithParam<ReportCase> {};

const QStringList kPage{"<html>", "<body>", "<script>", "  go();", "</script>"};

TEST_P(ScriptErrorReportCases, Report) {
  const ReportCase& c = GetParam();
  BoundFrame b;
  b.state.runtime.ModelImported = c.modelImported;
  b.state.runtime.SceneWorkPath = "/home/ada/scenes/room_temp.html";
  b.state.runtime.StructureDirty = true;
  // One toggle turns the debugger off, since it starts on.
  if (!c.debuggerOn) b.frame.ToggleDebugger();
  b.frame.SetLines(kPage);
  // This preset selection is the marker that cases with selectedLine -1 must leave untouched.
  b.frame.Editor()->setSelection(0, 1, 0, 3);
  b.frame.EmbeddedWB1ScriptError(c.line, c.column, "ReferenceError", "go is not defined", c.url);

  EXPECT_EQ(b.status.LineTexts(), c.statusLines);
  int lineFrom, indexFrom, lineTo, indexTo;
  b.frame.Editor()->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
  if (c.selectedLine < 0) {
    EXPECT_EQ(QList<int>({lineFrom, indexFrom, lineTo, indexTo}), QList<int>({0, 1, 0, 3}));
  } else {
    EXPECT_EQ(QList<int>({lineFrom, indexFrom, lineTo, indexTo}),
              QList<int>({c.selectedLine, 0, c.selectedLine, int(kPage.at(c.selectedLine).size())}));
  }
  // For example, UnparseableColumn still writes the six report lines, but it adds "Unknown Error",
  // stays on page 0 and keeps StructureDirty true.
  EXPECT_EQ(b.status.messages, c.unknownError ? QStringList{"Unknown Error"} : QStringList{});
  const bool reported = !c.statusLines.isEmpty();
  EXPECT_EQ(b.frame.ViewState().ScriptErrorShown, reported);
  EXPECT_EQ(b.frame.PageControl()->currentIndex(), reported && !c.unknownError ? 1 : 0);
  // StructureDirty was set to true above, so it stays true when nothing is reported or the error
  // is unknown, and is cleared otherwise.
  EXPECT_EQ(b.state.runtime.StructureDirty, !reported || c.unknownError);
  if (reported) {
    EXPECT_EQ(b.frame.ViewState().LastScriptError.Line, c.line);
    EXPECT_EQ(b.frame.ViewState().LastScriptError.Message, "go is not defined");
  }
}

// Builds the six status lines of one report; fileLine carries its "File " or "Linked File "
// prefix.
QStringList Report(const QString& fileLine, const QString& line, const QString& column) {
  return {"Script Error", fileLine, "Line " + line, "Col " + column, "Error Code ReferenceError", "go is not defined"};
}

// The first case shows that %20 in the URL is decoded to a space in the reported path; each case's
// name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptErrorReportCases,
    ::testing::Values(ReportCase{"ErrorOnTheLastLineSelectsIt", true, true, "file:///ws/My%20Work/o3d/temp.html", "5",
                                 "3", Report("File /ws/My Work/o3d/temp.html", "5", "3"), 4, false},
                      ReportCase{"ErrorInsideThePage", true, true, "file:///ws/o3d/temp.html", "4", "3",
                                 Report("File /ws/o3d/temp.html", "4", "3"), 3, false},
                      ReportCase{"LinkedFileLeavesTheSelection", true, true, "file:///ws/o3d/o3djs/base.js", "2", "1",
                                 Report("Linked File /ws/o3d/o3djs/base.js", "2", "1"), -1, false},
                      ReportCase{"OpenedSceneWorkingCopy", true, false, "file:///home/ada/scenes/room_temp.html", "1",
                                 "1", Report("File /home/ada/scenes/room_temp.html", "1", "1"), 0, false},
                      ReportCase{"LineOutsideTheEditor", true, true, "file:///ws/o3d/temp.html", "6", "1",
                                 Report("File /ws/o3d/temp.html", "6", "1"), -1, false},
                      ReportCase{"UnparseableColumn", true, true, "file:///ws/o3d/temp.html", "2", "x",
                                 Report("File /ws/o3d/temp.html", "2", "x"), -1, true},
                      ReportCase{"DebuggerOff", false, true, "file:///ws/o3d/temp.html", "2", "1", {}, -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- History through real navigations -----------------------------------------------------

bool LoadAndWait(TgwsViewPanelFrame& frame, const std::function<void()>& start) {
  // The spy is created before start() so that a load finishing quickly is still counted; the call
  // returns false after 30 seconds without a load.
  QSignalSpy loaded(frame.Viewer(), &QWebEngineView::loadFinished);
  start();
  return loaded.wait(30000);
}

TEST(ViewPanelFrame, HistoryFollowsLinksButNotFramesAndBackNavigates) {
  TempDir dir;
  dir.write("a.html", "<html><body><a id='b' href='b.html'>b</a><iframe src='inner.html'></iframe></body></html>");
  dir.write("b.html", "<html><body>b</body></html>");
  dir.write("inner.html", "<html><body>inner</body></html>");
  const QString a = QUrl::fromLocalFile(dir.file("a.html")).toString();
  const QString bUrl = QUrl::fromLocalFile(dir.file("b.html")).toString();
  BoundFrame b;
  b.frame.show();
  // Empties the address box so that the count below covers only these two navigations.
  b.frame.ClearAddressBox();
  ASSERT_TRUE(LoadAndWait(b.frame, [&] { b.frame.Navigate(dir.file("a.html")); }));
  EXPECT_EQ(b.frame.AddressBox()->currentText(), a);
  QString border;
  // runJavaScript answers asynchronously, so the result is polled until it arrives; the loaded
  // page's body must have no border.
  b.frame.Viewer()->page()->runJavaScript("document.body.style.borderStyle",
                                          [&border](const QVariant& v) { border = v.toString(); });
  ASSERT_TRUE(zorb3d::testing::WaitUntil([&] { return !border.isEmpty(); }, 10000));
  EXPECT_EQ(border, "none");
  ASSERT_TRUE(
      LoadAndWait(b.frame, [&] { b.frame.Viewer()->page()->runJavaScript("document.getElementById('b').click();"); }));
  EXPECT_EQ(b.frame.Viewer()->url().toString(), bUrl);
  EXPECT_EQ(b.frame.ViewState().history.Items(), (QStringList{a, bUrl}));
  EXPECT_EQ(b.frame.AddressBox()->count(), 2);
  EXPECT_EQ(b.frame.AddressBox()->currentText(), bUrl);

  ASSERT_TRUE(LoadAndWait(b.frame, [&] { Button(b.frame, "SpeedButton1")->click(); }));
  EXPECT_EQ(b.frame.Viewer()->url().toString(), a);
  EXPECT_EQ(b.frame.ViewState().history.Current(), a);
  EXPECT_EQ(b.frame.ViewState().history.Items(), (QStringList{a, bUrl}));  // the iframe added nothing

  // Navigating to an empty string must not add the blank page to the history.
  b.frame.Navigate(QString());  // the empty page of BlankViewer
  EXPECT_EQ(b.frame.ViewState().history.Items().size(), 2);
}

// The page records each single-character Ctrl key it receives; of A, B, N, P and Z, only b and z
// may arrive.
TEST(ViewPanelFrame, CtrlANAndPNeverReachThePage) {
  TempDir dir;
  dir.write("keys.html",
            "<html><body><script>var keys = '';"
            "document.addEventListener('keydown', function (e) { if (e.ctrlKey && e.key.length == 1) keys += e.key; });"
            "</script></body></html>");
  BoundFrame b;
  b.frame.show();
  ASSERT_TRUE(LoadAndWait(b.frame, [&] { b.frame.Navigate(dir.file("keys.html")); }));
  // Key events go to the view's focus proxy, the widget that actually hands input to the page.
  QWidget* target = b.frame.Viewer()->focusProxy();
  ASSERT_NE(target, nullptr);
  target->setFocus();
  for (const Qt::Key key : {Qt::Key_A, Qt::Key_B, Qt::Key_N, Qt::Key_P, Qt::Key_Z})
    QTest::keyClick(target, key, Qt::ControlModifier);
  QString keys;
  // Each poll asks the page for its keys, then waits 50 ms for the asynchronous answer; Z is sent
  // last, so seeing z means the earlier keys have already been handled.
  ASSERT_TRUE(zorb3d::testing::WaitUntil(
      [&] {
        b.frame.Viewer()->page()->runJavaScript("keys", [&keys](const QVariant& v) { keys = v.toString(); });
        QTest::qWait(50);
        return keys.contains('z');
      },
      10000));
  EXPECT_EQ(keys, "bz");
}

TEST(ViewPanelFrame, ARightClickOnThePageShowsTheProgramsMenu) {
  TempDir dir;
  dir.write("page.html", "<html><body style='height:400px'>page</body></html>");
  BoundFrame b;
  b.frame.show();
  ASSERT_TRUE(LoadAndWait(b.frame, [&] { b.frame.Navigate(dir.file("page.html")); }));
  QWidget* target = b.frame.Viewer()->focusProxy();
  ASSERT_NE(target, nullptr);
  // The click lands inside the 400-pixel-high body, so it targets the page rather than empty
  // space.
  QTest::mouseClick(target, Qt::RightButton, {}, QPoint(60, 60));
  // The menu may open only after the page has handled the event, so its visibility is polled.
  EXPECT_TRUE(zorb3d::testing::WaitUntil([&] { return b.frame.BrowserMenu()->isVisible(); }, 10000));
  b.frame.BrowserMenu()->hide();
}

}  // namespace

TEST(ViewPanelFrame, BlankViewerLeavesTheViewerEmpty) {
  TempDir dir;
  dir.write("scene.html", "<html><body><p id='model'>the previous model</p></body></html>");
  BoundFrame b;
  b.frame.show();
  ASSERT_TRUE(LoadAndWait(b.frame, [&] { b.frame.Navigate(dir.file("scene.html")); }));
  BlankViewer(b.frame);  // what an import does before it replaces the page's files
  QString shown = "not asked";
  const auto blank = [&] {
    // The callback can run after this lambda returns, so its flag is shared rather than captured
    // by reference.
    const auto answered = std::make_shared<bool>(false);  // the answer may come after a timeout
    // Returns 'model' while the old page's element is still present; otherwise it returns the
    // current address, which must be about:blank.
    b.frame.Viewer()->page()->runJavaScript("document.getElementById('model') ? 'model' : location.href",
                                            [&shown, answered](const QVariant& result) {
                                              shown = result.toString();
                                              *answered = true;
                                            });
    return zorb3d::testing::WaitUntil([answered] { return *answered; }, 10000) && shown == "about:blank";
  };
  // The whole query is retried for up to 20 seconds because the page may still show the old
  // content for a while after BlankViewer.
  EXPECT_TRUE(zorb3d::testing::WaitUntil(blank, 20000));
  EXPECT_EQ(shown, "about:blank");
}

TEST(ViewPanelFrame, TheStructureTreeFollowsThePageAndLeadsToItsDeclarations) {
  MessageBoxRecorder boxes;  // no completion list in this workspace
  BoundFrame b;
  b.frame.SetUpWorkbench();
  // Loads a page from the source tree's data folder into the editor, so the tree reflects real
  // script content.
  b.frame.SetLines(ReadTextLines(QStringLiteral(ZORB3D_SOURCE_DIR "/data/o3dbl")));
  b.frame.EmbeddedWB1DocumentComplete();  // the page was shown: the tree is rebuilt from it

  StructureTree* tree = b.frame.SidePanels()->Tree();
  // The function must appear exactly once in the tree, under the "functions" group.
  const QList<QTreeWidgetItem*> found = tree->findItems("initStep2", Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found.first()->parent()->text(0), "functions");
  tree->setCurrentItem(found.first());
  tree->TreeView1DblClick();
  int lineFrom, indexFrom, lineTo, indexTo;
  b.frame.Editor()->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
  EXPECT_EQ(QList<int>({lineFrom, indexFrom, lineTo}), QList<int>({24, 0, 24}));
  EXPECT_EQ(indexTo, b.frame.Lines().at(24).size());

  // Go To Declaration takes the word the mouse last rested on.
  b.frame.Source()->AdvMemo1HintForWord("init", 3);
  b.frame.Source()->GoToDeclaration();
  int line, index;
  b.frame.Editor()->getCursorPosition(&line, &index);
  EXPECT_EQ(QList<int>({line, index}), QList<int>({20, 9}));
}
