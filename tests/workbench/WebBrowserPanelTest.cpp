// The "Browsers" tab and the run buttons of the Source toolbar.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include "FolderWorkbench.h"
#include "ImageButton.h"
#include "SourcePage.h"
#include "SourceToolbar.h"
#include "WebBrowserPanel.h"

using namespace zorb3d;
using zorb3d::testing::DropFiles;
using zorb3d::testing::FolderWorkbench;
using zorb3d::testing::Hint;
using zorb3d::testing::TempDir;
using zorb3d::testing::WaitForFile;
using zorb3d::testing::WriteExecutable;
using zorb3d::testing::WriteRecordingBrowser;

namespace {

// A workbench with the Browsers tab open. It gives direct access to the panel, its list widget,
// the Source toolbar's run buttons by slot and the listed texts in row order.
struct BrowserWorkbench : FolderWorkbench {
  WebBrowserPanel& panel() { return *tabs().Browsers(); }
  QListWidget& list() { return *panel().List(); }
  // The slot indexes Images without a check, so callers keep it within 0 to 4.
  ImageButton* runButton(int slot) { return frame.Source()->Toolbar()->Images[std::size_t(slot)]; }
  QStringList listed() {
    QStringList paths;
    for (int row = 0; row < list().count(); ++row) paths << list().item(row)->text();
    return paths;
  }
  // The run buttons shown, by their hints.
  QStringList runHints() {
    QStringList hints;
    // All five button slots are walked, and a hidden button adds nothing. The result is the
    // tooltips of the visible buttons in slot order.
    for (int slot = 0; slot < 5; ++slot)
      if (!runButton(slot)->isHidden()) hints << runButton(slot)->toolTip();
    return hints;
  }
};

// Both buttons share a fixed 80x23 size, a bold font and auto-raise. The list allows single
// selection only, because Remove acts on one selected row.
TEST(WebBrowserPanel, AutoAndRemoveButtons) {
  BrowserWorkbench w;
  const struct {
    QToolButton* button;
    const char* name;
    const char* caption;
    const char* hint;
  } buttons[] = {{w.panel().AutoButton(), "BrowsersAutoButton", "Auto", "Auto Locate Web Browsers on this PC"},
                 {w.panel().RemoveButton(), "BrowsersRemoveButton", "Remove", "Remove Selected"}};
  for (const auto& row : buttons) {
    EXPECT_EQ(row.button->objectName(), row.name);
    EXPECT_EQ(row.button->text(), row.caption);
    EXPECT_EQ(row.button->toolTip(), row.hint);
    EXPECT_EQ(row.button->size(), QSize(80, 23));
    EXPECT_TRUE(row.button->font().bold());
    EXPECT_TRUE(row.button->autoRaise());
  }
  EXPECT_EQ(w.list().objectName(), "JamFileList1");
  EXPECT_EQ(w.list().selectionMode(), QAbstractItemView::SingleSelection);
}

// Removing from an empty list gives a pause hint with the value 1800 and no status bar text.
TEST(WebBrowserPanel, RemoveOnAnEmptyListShowsItsHint) {
  BrowserWorkbench w;
  w.panel().RemoveButton()->click();
  EXPECT_EQ(w.pauses.hints, (std::vector<Hint>{{"Nothing to Remove from Web Browser List", 1800}}));
  EXPECT_EQ(w.status.statusBar, "");
}

// The four executables written under root/usr/bin are what the Auto button finds. Their buttons
// appear in the fixed search order.
TEST(WebBrowserPanel, FourFoundAndOneDroppedGetFiveRunButtonsInEntryOrder) {
  BrowserWorkbench w;
  for (const char* name : {"firefox", "google-chrome", "chromium", "epiphany-browser"})
    WriteExecutable(w.dir, QString("root/usr/bin/") + name);
  w.panel().AutoButton()->click();
  EXPECT_EQ(w.runHints(), QStringList({"Click to Run Scene in firefox", "Click to Run Scene in google-chrome",
                                       "Click to Run Scene in chromium", "Click to Run Scene in epiphany-browser"}));
  // A scene is open before the drop, so the dropped file is stored and gets a button, instead of
  // only being listed.
  w.state.runtime.SceneOpen = true;
  const QString midori = WriteExecutable(w.dir, "home/bin/midori");
  // DropFiles returns true when the list's viewport accepts the drop.
  EXPECT_TRUE(DropFiles(w.list().viewport(), {midori}));
  QApplication::processEvents();  // the drop is taken once the drag is over

  EXPECT_EQ(w.runHints(), QStringList({"Click to Run Scene in firefox", "Click to Run Scene in google-chrome",
                                       "Click to Run Scene in chromium", "Click to Run Scene in epiphany-browser",
                                       "Click to Run Scene in midori"}));
  // Each of the five buttons has a 16x16 picture, and the settings entry with the same index
  // carries that slot. So entry order, slot order and button order agree.
  for (int slot = 0; slot < 5; ++slot) {
    EXPECT_FALSE(w.runButton(slot)->pixmap().isNull()) << slot;
    EXPECT_EQ(w.runButton(slot)->size(), QSize(16, 16));
    EXPECT_EQ(w.state.settings.WebBrowserList[std::size_t(slot)].RunSlot, slot);
  }
  EXPECT_EQ(w.listed().size(), 5);
  EXPECT_EQ(w.listed().back(), midori);
  // No drop may still be waiting once the events are processed.
  EXPECT_FALSE(w.panel().BrowserDropPending());
}

// After the file is deleted, refreshing the buttons hides its button and clears its entry. The
// list still shows both paths.
TEST(WebBrowserPanel, ADeletedBrowserLosesItsButtonButStaysListed) {
  BrowserWorkbench w;
  const QString first = WriteExecutable(w.dir, "root/usr/bin/firefox");
  const QString second = WriteExecutable(w.dir, "root/usr/bin/chromium");
  w.panel().AutoClick();
  ASSERT_EQ(w.runHints().size(), 2);
  QFile::remove(first);
  w.panel().RefreshBrowserButtons();
  EXPECT_EQ(w.runHints(), QStringList{"Click to Run Scene in chromium"});
  EXPECT_EQ(w.listed(), QStringList({first, second}));
  EXPECT_FALSE(w.state.settings.WebBrowserList[0].InUse);
}

// With row 0 selected, Remove takes the first path out of both the list and the run buttons. No
// hint is shown, because a row was selected.
TEST(WebBrowserPanel, RemoveTakesTheSelectedBrowserAway) {
  BrowserWorkbench w;
  WriteExecutable(w.dir, "root/usr/bin/firefox");
  const QString chromium = WriteExecutable(w.dir, "root/usr/bin/chromium");
  w.panel().AutoClick();
  w.list().setCurrentRow(0);
  w.panel().RemoveButton()->click();
  EXPECT_EQ(w.listed(), QStringList{chromium});
  EXPECT_EQ(w.runHints(), QStringList{"Click to Run Scene in chromium"});
  EXPECT_TRUE(w.pauses.hints.empty());
}

struct RefusedRow {
  const char* name;
  const char* file;
};

class RefusedDrops : public ::testing::TestWithParam<RefusedRow> {};

// The refused file comes first in the drop and an executable follows it. The whole drop is refused
// with a hint of value 2000: nothing is listed, stored or given a button, not even the executable.
TEST_P(RefusedDrops, ANonExecutableIsRefusedWithAHint) {
  BrowserWorkbench w;
  w.state.runtime.SceneOpen = true;
  const QString file = w.dir.write(GetParam().file, "MZ");
  const QString executable = WriteExecutable(w.dir, "bin/browser");
  EXPECT_FALSE(DropFiles(w.list().viewport(), {file, executable}));
  QApplication::processEvents();
  EXPECT_EQ(w.pauses.hints, (std::vector<Hint>{{"File Ext Must be Executable(.exe)", 2000}}));
  EXPECT_EQ(w.status.statusBar, "");
  EXPECT_TRUE(w.listed().isEmpty());
  EXPECT_FALSE(w.state.settings.WebBrowserList[0].InUse);
  EXPECT_TRUE(w.runHints().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rows, RefusedDrops,
                         ::testing::Values(RefusedRow{"capitals", "FIREFOX.EXE"}, RefusedRow{"text", "notes.txt"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An imported model counts like an open scene for storing. Of the three files, the text file is
// skipped, only the first is stored and given a button, and the second is only listed.
TEST(WebBrowserPanel, OnlyTheFirstOfADropIsStoredAndOnlyExecutablesAreListed) {
  BrowserWorkbench w;
  w.state.runtime.ModelImported = true;
  const QString first = WriteExecutable(w.dir, "bin/first");
  const QString second = WriteExecutable(w.dir, "bin/second");
  const QString text = w.dir.write("bin/readme.txt", "");
  EXPECT_TRUE(DropFiles(w.list().viewport(), {first, text, second}));
  QApplication::processEvents();
  EXPECT_EQ(w.listed(), QStringList({first, second}));
  EXPECT_EQ(w.runHints(), QStringList{"Click to Run Scene in first"});
}

// Without an open scene or an imported model, the drop is accepted but only listed. Entry 0 stays
// free and no button appears.
TEST(WebBrowserPanel, ABrowserDroppedWithoutASceneIsOnlyListed) {
  BrowserWorkbench w;
  const QString browser = WriteExecutable(w.dir, "bin/browser");
  EXPECT_TRUE(DropFiles(w.list().viewport(), {browser}));
  QApplication::processEvents();
  EXPECT_EQ(w.listed(), QStringList{browser});
  EXPECT_TRUE(w.runHints().isEmpty());
  EXPECT_FALSE(w.state.settings.WebBrowserList[0].InUse);
}

// The saved entry sits at index 2 with a leading space. The frame's refresh trims the path and
// gives the entry slot 0, because it is the first entry in use. The list widget shows the path
// once the folders are shown and the Browsers page is selected.
TEST(WebBrowserPanel, TheSavedBrowsersGetTheirButtonsAtStartUp) {
  BrowserWorkbench w;
  const QString browser = WriteExecutable(w.dir, "bin/browser");
  w.state.settings.WebBrowserList[2] = WebBrowserEntry{true, false, " " + browser, "browser", {}, -1};
  w.frame.RefreshBrowserButtons();
  EXPECT_EQ(w.runHints(), QStringList{"Click to Run Scene in browser"});
  EXPECT_EQ(w.state.settings.WebBrowserList[2].Path, browser);
  EXPECT_EQ(w.state.settings.WebBrowserList[2].RunSlot, 0);
  w.ShowFolders();
  w.tabs().setCurrentIndex(FolderTabs::kBrowsersPage);
  EXPECT_EQ(w.listed(), QStringList{browser});
}

// The recording browser is an executable that writes the arguments it gets to the record file.
// This lets the test see what a run button passed.
TEST(WebBrowserPanel, ARunButtonOpensTheSceneInHandAndNothingBefore) {
  BrowserWorkbench w;
  const QString record = w.dir.file("argv");
  w.state.settings.WebBrowserList[0] =
      WebBrowserEntry{true, false, WriteRecordingBrowser(w.dir, "bin/browser", record), {}, {}, -1};
  w.frame.RefreshBrowserButtons();
  w.frame.show();
  w.frame.SelectPage(kSourcePage);
  ASSERT_TRUE(w.runButton(0)->isVisible());
  EXPECT_EQ(w.panel().RunInBrowser(0), 0);  // nothing imported or opened

  // Only after a scene is open and has a work path does a click on button 0 start the browser.
  w.state.runtime.SceneOpen = true;
  w.state.runtime.SceneWorkPath = w.dir.write("scenes/demo_temp.html", "<html></html>");
  QTest::mouseClick(w.runButton(0), Qt::LeftButton);
  // The expected bytes hold the scene work path encoded as a file name. The browser runs as a
  // separate process, so the test waits for the record file instead of reading it at once.
  const QByteArray expected = "1\n" + QFile::encodeName(w.state.runtime.SceneWorkPath) + '\0';
  EXPECT_EQ(WaitForFile(record), expected);
}

}  // namespace
