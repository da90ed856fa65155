// The "Files Folders" panel, the folder tabs below the editor and their folder lists.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFileSystemModel>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

#include "FilesFoldersPanel.h"
#include "FolderList.h"
#include "FolderTabHeader.h"
#include "FolderTree.h"
#include "FolderWorkbench.h"
#include "ImageButton.h"
#include "WaitUntil.h"

using namespace zorb3d;
using zorb3d::testing::DropFiles;
using zorb3d::testing::FolderWorkbench;
using zorb3d::testing::TempDir;
using zorb3d::testing::WriteExecutable;

namespace {

// The tabs and their splitter follow the navigation bar's active panel: hidden after set-up, shown
// with the folders panel, and hidden again for the clipboard panel.
TEST(FolderPanels, TheFolderTabsShowOnlyWithTheFilesFoldersPanel) {
  FolderWorkbench w;
  w.frame.show();
  QWidget* tabs = w.frame.findChild<QWidget*>("AdvPageControl2");
  QWidget* splitter = w.frame.findChild<QWidget*>("AdvSplitter2");
  ASSERT_NE(tabs, nullptr);
  ASSERT_NE(splitter, nullptr);
  EXPECT_FALSE(tabs->isVisible());  // "Source Structure" is active after the set-up
  w.ShowFolders();
  EXPECT_TRUE(tabs->isVisible());
  EXPECT_TRUE(splitter->isVisible());
  // With the folders shown, the lower pane of the editor splitter is exactly the tabs' fixed
  // height.
  EXPECT_EQ(w.frame.findChild<QSplitter*>("EditorFolderSplitter")->sizes().value(1), FolderTabs::kHeight);
  w.bar().SetActivePanel(NavigationBar::kClipboardPanel);
  EXPECT_FALSE(tabs->isVisible());
  EXPECT_FALSE(splitter->isVisible());
}

TEST(FolderPanels, TabsInOrderWithTheMinifyListOnItsPage) {
  FolderWorkbench w;
  const char* captions[] = {"Assets", "Shaders", "Browsers", "Minify", "o3djs"};
  const char* sheets[] = {"AdvTabSheet2", "AdvTabSheet3", "AdvTabSheet4", "AdvTabSheet5", "AdvTabSheet6"};
  ASSERT_EQ(w.tabs().count(), FolderTabs::kPageCount);
  // Captions and object names are checked page by page, so both arrays must stay in the tab order
  // the frame builds.
  for (int page = 0; page < FolderTabs::kPageCount; ++page) {
    EXPECT_EQ(w.tabs().tabText(page), captions[page]);
    EXPECT_EQ(w.tabs().widget(page)->objectName(), sheets[page]);
  }
  // The minify page is the page at kMinifyPage, and it holds both the list and the Image6 info
  // image.
  EXPECT_EQ(w.tabs().MinifyPage(), w.tabs().widget(FolderTabs::kMinifyPage));
  EXPECT_NE(w.tabs().MinifyPage()->findChild<QListView*>("JamShellList1"), nullptr);
  EXPECT_NE(w.tabs().MinifyPage()->findChild<QWidget*>("Image6"), nullptr);
}

TEST(FolderPanels, TheTreeShowsTheFileSystemWithTheHomeFolderOpen) {
  FolderWorkbench w;
  w.ShowFolders();
  auto* tree = w.frame.findChild<FolderTree*>("JamShellTree1");
  ASSERT_NE(tree, nullptr);
  EXPECT_TRUE(w.bar().PanelWidget(NavigationBar::kFoldersPanel)->isAncestorOf(tree));
  // The tree is rooted at the file system root, yet it opens with the home folder current and
  // expanded.
  EXPECT_EQ(tree->FilePath(tree->rootIndex()), "/");
  EXPECT_EQ(tree->indentation(), 19);
  EXPECT_EQ(tree->CurrentPath(), QDir::homePath());
  EXPECT_TRUE(tree->isExpanded(tree->IndexOf(QDir::homePath())));
  auto* thumbnail = w.frame.findChild<QLabel*>("JamThumbnailImage1");
  ASSERT_NE(thumbnail, nullptr);
  // The thumbnail below the tree keeps at least its minimum height.
  EXPECT_GE(thumbnail->height(), FilesFoldersPanel::kThumbnailMinimum);
  EXPECT_EQ(w.frame.findChild<QSplitter*>("FilesFoldersSplitter")->handleWidth(), 6);
}

// A file name, whether the file is executable, and whether the tree's filter keeps it.
struct ShownRow {
  const char* name;
  bool executable;
  bool shown;
};

class TreeFiles : public ::testing::TestWithParam<ShownRow> {};

TEST_P(TreeFiles, OnlyThePublishersKindsAndExecutables) {
  // Shows decides from the name and the executable flag alone. As the rows show, the extension is
  // matched without regard to case, and a name without a listed extension passes only when it is
  // executable, so "chromium" appears once true and once false.
  EXPECT_EQ(FolderTree::Shows(GetParam().name, GetParam().executable), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, TreeFiles,
                         ::testing::Values(ShownRow{"scene.html", false, true}, ShownRow{"MODEL.STL", false, true},
                                           ShownRow{"cube.o3dtgz", false, true}, ShownRow{"wood.mtl", false, true},
                                           ShownRow{"setup.exe", false, true}, ShownRow{"chromium", true, true},
                                           ShownRow{"notes.doc", false, false}, ShownRow{"chromium", false, false},
                                           ShownRow{"archive.tar.gz", false, false}));

TEST(FolderPanels, TheTreeListsFoldersAndMatchingFiles) {
  TempDir dir;
  // A real folder with one page, one document, one executable and one subfolder; the document is
  // the one the filter drops, which leaves three rows.
  dir.write("shown/scene.html", "");
  dir.write("shown/notes.doc", "");
  WriteExecutable(dir, "shown/browser");
  QDir().mkpath(dir.file("shown/sub"));
  FolderTree tree;
  tree.ShowPath(dir.file("shown"));
  // The model loads the folder in the background; its rows come and go meanwhile.
  ASSERT_TRUE(
      zorb3d::testing::WaitUntil([&] { return tree.model()->rowCount(tree.IndexOf(dir.file("shown"))) == 3; }, 10000));
  const QModelIndex folder = tree.IndexOf(dir.file("shown"));
  QStringList names;
  // The model's row order is not fixed, so the names are sorted before they are compared.
  for (int row = 0; row < 3; ++row) names << tree.model()->index(row, 0, folder).data().toString();
  names.sort();
  EXPECT_EQ(names, QStringList({"browser", "scene.html", "sub"}));
}

TEST(FolderPanels, DeleteFromTheTreeMenuDoesNothingTheOtherCommandsWork) {
  TempDir dir;
  const QString file = dir.write("keep.html", "<html></html>");
  FolderTree tree;
  // The Delete action exists but is disabled, and running the command by name returns false and
  // leaves the file in place.
  QAction* remove = tree.ContextMenu()->findChild<QAction*>("delete");
  ASSERT_NE(remove, nullptr);
  EXPECT_EQ(remove->text(), "Delete");
  EXPECT_FALSE(remove->isEnabled());
  EXPECT_FALSE(tree.RunCommand("delete", file));
  EXPECT_TRUE(QFile::exists(file));

  EXPECT_TRUE(tree.RunCommand("copypath", file));
  EXPECT_EQ(QApplication::clipboard()->text(), file);
  // Rename accepts only a new name in the same folder. A name with a parent step or a subfolder is
  // refused and the file stays, while a plain name renames it.
  EXPECT_FALSE(FolderTree::Rename(file, "../escaped.html"));
  EXPECT_FALSE(FolderTree::Rename(file, "sub/escaped.html"));
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_TRUE(FolderTree::Rename(file, "kept.html"));
  EXPECT_TRUE(QFile::exists(dir.file("kept.html")));
}

TEST(FolderPanels, ARightClickDoesNotSelect) {
  FolderWorkbench w;
  w.ShowFolders();
  FolderTree* tree = w.frame.Folders()->FilesPanel()->Tree();
  const QString current = tree->CurrentPath();
  QString other;  // a folder at the top that does not hold the current one
  // Waits for the root's rows to load. The prefix test skips any top folder that holds the current
  // path, such as the one the home folder sits in, and keeps the last other one found.
  ASSERT_TRUE(zorb3d::testing::WaitUntil(
      [&] {
        for (int row = 0; row < tree->model()->rowCount(tree->rootIndex()); ++row) {
          const QString path = tree->FilePath(tree->model()->index(row, 0, tree->rootIndex()));
          if (!current.startsWith(path)) other = path;
        }
        return !other.isEmpty();
      },
      10000));
  tree->scrollTo(tree->IndexOf(other));
  // A right press on the other folder leaves the current path as it was.
  QTest::mousePress(tree->viewport(), Qt::RightButton, Qt::NoModifier, tree->visualRect(tree->IndexOf(other)).center());
  EXPECT_EQ(tree->CurrentPath(), current);
  QTest::mousePress(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(tree->IndexOf(other)).center());
  EXPECT_EQ(tree->CurrentPath(), other);  // the left button does
}

// --- Folder lists ----------------------------------------------------------------------------

TEST(FolderPanels, TheAssetsListSnapsBackFromTheParentAndOpensSubfolders) {
  FolderWorkbench w;
  w.ShowFolders();
  w.tabs().setCurrentIndex(FolderTabs::kAssetsPage);
  // The assets list is held inside its own folder.
  FolderList* list = w.frame.findChild<FolderList*>("JamShellList2");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Path(), w.assets());

  // Backspace to the parent and a path set outside the folder both land back on the assets folder,
  // while a subfolder is accepted with a trailing slash.
  QTest::keyClick(list, Qt::Key_Backspace);  // to the workspace's o3d folder
  EXPECT_EQ(list->Path(), w.assets());
  list->SetPath(w.workspace());
  EXPECT_EQ(list->Path(), w.assets());
  list->SetPath(w.assets() + "textures");
  EXPECT_EQ(list->Path(), w.assets() + "textures/");

  // Back returns to the assets folder, not to the workspace that was refused, and Forward returns
  // to the subfolder.
  w.frame.findChild<QToolButton*>("SpeedButton14")->click();  // Back
  EXPECT_EQ(list->Path(), w.assets());
  w.frame.findChild<QToolButton*>("SpeedButton20")->click();  // Forward
  EXPECT_EQ(list->Path(), w.assets() + "textures/");
}

TEST(FolderPanels, AListShowsTheFilesOfItsFolder) {
  FolderWorkbench w;
  w.dir.write("ws/o3d/assets/cube.o3dtgz", "package");
  w.ShowFolders();
  w.tabs().setCurrentIndex(FolderTabs::kAssetsPage);
  FolderList* list = w.tabs().List(FolderTabs::kAssetsPage);
  const auto names = [list] {
    QStringList shown;
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
      shown << list->model()->index(row, 0, list->rootIndex()).data().toString();
    shown.sort();
    return shown;
  };
  // The textures subfolder made by the workbench plus the written package give two names; if they
  // never appear, the failure prints what was listed.
  ASSERT_TRUE(zorb3d::testing::WaitUntil([&] { return names().size() == 2; }, 10000))
      << names().join(' ').toStdString();
  EXPECT_EQ(names(), QStringList({"cube.o3dtgz", "textures"}));
}

TEST(FolderPanels, AListIsKeptWhenItsTabIsShown) {
  FolderWorkbench w;
  w.ShowFolders();
  w.tabs().setCurrentIndex(FolderTabs::kAssetsPage);
  FolderList* shaders = w.tabs().List(FolderTabs::kShadersPage);
  // A list is moved into its folder only when its tab becomes current, so the hidden shaders list
  // keeps the workspace path until its tab is shown.
  shaders->SetPath(w.workspace());  // its tab is not the current one
  EXPECT_EQ(shaders->Path(), w.workspace());
  w.tabs().setCurrentIndex(FolderTabs::kShadersPage);
  EXPECT_EQ(shaders->Path(), w.workspace() + "o3d/shaders/");

  // With the o3djs folder removed, showing its tab leaves that list with an empty path.
  QDir(w.workspace() + "o3d/o3djs").removeRecursively();
  FolderList* o3djs = w.tabs().List(FolderTabs::kO3djsPage);
  o3djs->SetPath(w.workspace());
  w.tabs().setCurrentIndex(FolderTabs::kO3djsPage);
  EXPECT_EQ(o3djs->Path(), "");  // its folder is gone
}

TEST(FolderPanels, HistoryButtonsAndTheirHints) {
  FolderWorkbench w;
  const struct {
    const char* name;
    const char* hint;
  } buttons[] = {{"SpeedButton14", "Back"},    {"SpeedButton20", "Forward"}, {"SpeedButton21", "Back"},
                 {"SpeedButton22", "Forward"}, {"SpeedButton23", ""},        {"SpeedButton24", ""}};
  // Each history button has a fixed 23 by 23 size; the last two have no hint.
  for (const auto& row : buttons) {
    auto* button = w.frame.findChild<QToolButton*>(row.name);
    ASSERT_NE(button, nullptr) << row.name;
    EXPECT_EQ(button->toolTip(), row.hint) << row.name;
    EXPECT_EQ(button->size(), QSize(23, 23)) << row.name;
  }
}

TEST(FolderPanels, FilesDroppedOnAListAreCopiedIntoItsFolder) {
  FolderWorkbench w;
  w.ShowFolders();
  w.tabs().setCurrentIndex(FolderTabs::kAssetsPage);
  const QString texture = w.dir.write("elsewhere/wood.jpg", "jpeg");
  const QString clash = w.dir.write("elsewhere/old.png", "new");
  w.dir.write("ws/o3d/assets/old.png", "old");
  FolderList* list = w.tabs().List(FolderTabs::kAssetsPage);
  // The drop is a copy, not a move: the source file stays, and a name already in the folder keeps
  // its old content.
  EXPECT_TRUE(DropFiles(list->viewport(), {texture, clash}));
  EXPECT_EQ(TempDir::read(w.assets() + "wood.jpg"), "jpeg");
  EXPECT_EQ(TempDir::read(w.assets() + "old.png"), "old");
  EXPECT_TRUE(QFile::exists(texture));
}

// --- Info images -----------------------------------------------------------------------------

TEST(FolderPanels, InfoImagesShowTheirInfoTextAndSitAtTheRightEdge) {
  FolderWorkbench w;
  w.ShowFolders();
  const struct {
    int page;
    const char* name;
    int kind;
  } images[] = {{FolderTabs::kAssetsPage, "Image8", 2},
                {FolderTabs::kShadersPage, "Image9", 3},
                {FolderTabs::kBrowsersPage, "Image7", 1},
                {FolderTabs::kO3djsPage, "Image10", 4}};
  // For each tab, the info image carries the click hint, sits flush with its header's right edge,
  // and reports its own info kind when clicked.
  for (const auto& row : images) {
    w.tabs().setCurrentIndex(row.page);
    QApplication::processEvents();
    ImageButton* image = w.tabs().InfoImage(row.page);
    ASSERT_EQ(image, w.frame.findChild<ImageButton*>(row.name));
    EXPECT_EQ(image->toolTip(), "Click for Info");
    const FolderTabHeader* header = w.tabs().Header(row.page);
    EXPECT_EQ(header->height(), FolderTabHeader::kHeight);
    EXPECT_EQ(image->x() + image->width(), header->width()) << row.name;
    // The recorded kinds are cleared each time, so exactly one click's kind is compared.
    w.status.infoTexts.clear();
    QTest::mouseClick(image, Qt::LeftButton);
    EXPECT_EQ(w.status.infoTexts, std::vector<int>{row.kind}) << row.name;
  }
  ImageButton* minify = w.tabs().InfoImage(FolderTabs::kMinifyPage);
  EXPECT_EQ(minify->objectName(), "Image6");
  w.status.infoTexts.clear();
  // The minify image is triggered by emitting its signal directly and reports kind 0.
  emit minify->Clicked();
  EXPECT_EQ(w.status.infoTexts, std::vector<int>{0});
}

TEST(FolderPanels, AnImageRisesOnePixelUnderTheMouse) {
  ImageButton image;
  // Placed at y 8, the image shows at 7 while the mouse is over it. Place during the lift keeps
  // the lift, and leaving restores the placed position.
  image.Place(QPoint(10, 8));
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(&image, &enter);
  EXPECT_EQ(image.pos(), QPoint(10, 7));
  image.Place(QPoint(20, 8));  // moved while lifted
  EXPECT_EQ(image.pos(), QPoint(20, 7));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&image, &leave);
  EXPECT_EQ(image.pos(), QPoint(20, 8));
}

}  // namespace
