// The Minify tab: the folder it lists, its check boxes, Minify and Restore with the shipped minifier.
#include <gtest/gtest.h>

#include <QListView>
#include <QToolButton>

#include "FolderWorkbench.h"
#include "MinifyPanel.h"
#include "TempDir.h"
#include "WaitUntil.h"

using namespace zorb3d;
using zorb3d::testing::FolderWorkbench;
using zorb3d::testing::TempDir;
using zorb3d::testing::WaitUntil;

namespace {

// The view's rows are sorted by name, since the model's row order is not fixed.
QStringList ListedNames(QListView* list) {
  QStringList names;
  const QModelIndex root = list->rootIndex();
  for (int row = 0; row < list->model()->rowCount(root); ++row)
    names << list->model()->index(row, 0, root).data().toString();
  names.sort();
  return names;
}

// Only its script is minified; the link in the text stays as it is.
constexpr char kPage[] = "<p>See  http://example.org  for more</p>\n<script>\nvar  p = 0 ;\n</script>\n";

// Sets the shipped minifier and a site folder with a script, a page, a text file and a subfolder,
// plus a script outside the site.
struct MinifyWorkbench : FolderWorkbench {
  MinifyPanel& minify() { return *frame.Folders()->Minify(); }
  QString site() const { return dir.path() + "site/"; }
  MinifyWorkbench() {
    state.paths.MinifierPath = QString(ZORB3D_STAGE_DIR) + "/norvane/ZORB3D/jsmin/jsmin";
    dir.write("site/app.js", "var  a = 1 ;  // one\n");
    dir.write("site/page.html", kPage);
    dir.write("site/notes.txt", "not listed");
    dir.write("site/lib/more.js", "var b = 2;\n");
    dir.write("elsewhere/other.js", "var c = 3;\n");
  }
  void ShowMinifyTab() {
    ShowFolders();
    tabs().setCurrentIndex(FolderTabs::kMinifyPage);
    QApplication::processEvents();
  }
  QToolButton* Button(const char* name) { return tabs().findChild<QToolButton*>(name); }
};

}  // namespace

TEST(MinifyPanel, ListsTheOpenedScenesScriptsAndPagesWithCheckBoxes) {
  MinifyWorkbench w;
  w.state.runtime.SceneOpen = true;
  w.state.runtime.OpenScenePath = w.site() + "page.html";
  w.ShowMinifyTab();
  EXPECT_EQ(w.minify().Folder(), w.site());
  QListView* list = w.minify().List();
  EXPECT_EQ(list->objectName(), "JamShellList1");
  EXPECT_TRUE(WaitUntil([list] { return ListedNames(list).size() == 3; }));
  EXPECT_EQ(ListedNames(list), QStringList({"app.js", "lib", "page.html"}));
  const QModelIndex first = list->model()->index(0, 0, list->rootIndex());
  EXPECT_TRUE(list->model()->flags(first) & Qt::ItemIsUserCheckable);

  EXPECT_EQ(w.Button("SpeedButton25")->text(), "Minify");
  EXPECT_EQ(w.Button("SpeedButton25")->toolTip(), "Minify Checked");
  EXPECT_EQ(w.Button("SpeedButton26")->toolTip(), "Restore Minified");

  // Into a subfolder and back again through the list's own history.
  w.minify().SetFolder(w.site() + "lib");
  EXPECT_EQ(w.minify().Folder(), w.site() + "lib/");
  // Buttons 18 and 19 step back and forward through this list's own history.
  w.Button("SpeedButton18")->click();
  EXPECT_EQ(w.minify().Folder(), w.site());
  w.Button("SpeedButton19")->click();
  EXPECT_EQ(w.minify().Folder(), w.site() + "lib/");
}

TEST(MinifyPanel, FollowsTheFolderTreeForAnImportedScene) {
  MinifyWorkbench w;
  w.ShowMinifyTab();
  // The panel takes the folder of the file chosen in the tree, and once a model is imported,
  // showing the tab again keeps that folder.
  w.minify().FollowTree(w.dir.path() + "elsewhere/other.js");
  EXPECT_EQ(w.minify().Folder(), w.dir.path() + "elsewhere/");
  w.state.runtime.ModelImported = true;
  w.minify().TabShown();  // an imported scene keeps the tree's folder
  EXPECT_EQ(w.minify().Folder(), w.dir.path() + "elsewhere/");
}

TEST(MinifyPanel, CheckedFilesAreMinifiedAndRestored) {
  MinifyWorkbench w;
  w.state.runtime.SceneOpen = true;
  w.state.runtime.OpenScenePath = w.site() + "page.html";
  w.ShowMinifyTab();
  QListView* list = w.minify().List();
  ASSERT_TRUE(WaitUntil([list] { return list->model()->rowCount(list->rootIndex()) == 3; }));

  w.Button("SpeedButton25")->click();  // nothing checked yet
  ASSERT_FALSE(w.pauses.hints.empty());
  // With nothing checked, Minify pauses 2500 milliseconds on the "Nothing Selected" hint.
  EXPECT_EQ(w.pauses.hints.back().text, "Nothing Selected");
  EXPECT_EQ(w.pauses.hints.back().milliseconds, 2500);

  for (int row = 0; row < 3; ++row) {  // as the user ticks them
    const QModelIndex entry = list->model()->index(row, 0, list->rootIndex());
    // The model's check state role is set directly, as a click on each box would set it.
    ASSERT_TRUE(list->model()->setData(entry, Qt::Checked, Qt::CheckStateRole));
  }
  w.Button("SpeedButton25")->click();
  // The script loses its extra blanks and its comment; in the page only the script body is
  // minified, and the text before it is kept as written.
  EXPECT_EQ(TempDir::read(w.site() + "app.js"), "\nvar a=1;");
  EXPECT_EQ(TempDir::read(w.site() + "page.html"),
            "<p>See  http://example.org  for more</p>\n<script>\nvar p=0;</script>\n");
  EXPECT_EQ(TempDir::read(w.site() + "lib/more.js"), "var b = 2;\n");  // a checked folder is not entered
  // The status lines number the files minified, starting from 1, and the Source page is current
  // afterwards.
  EXPECT_EQ(w.status.LineTexts().front(), "Minifying Data File 1: " + w.site() + "app.js");
  EXPECT_EQ(w.frame.PageControl()->currentIndex(), int(kSourcePage));

  w.Button("SpeedButton26")->click();
  // Restore writes back the original contents of the two minified files and reports their count.
  EXPECT_EQ(w.status.statusBar, "2 Files Restored");
  EXPECT_EQ(TempDir::read(w.site() + "app.js"), "var  a = 1 ;  // one\n");
  EXPECT_EQ(TempDir::read(w.site() + "page.html"), kPage);
}
