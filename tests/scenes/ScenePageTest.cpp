#include <gtest/gtest.h>

#include "Errors.h"
#include "FakeWorkbench.h"
#include "TempDir.h"
#include "gwsResourceManagerZ3D.h"

using namespace zorb3d;
using namespace zorb3d::testing;

namespace {

struct Workspace {
  TempDir dir;
  PublisherState state;
  ScenePageGenerator generator;
  FakeEditor editor;
  FakeViewer viewer;

  Workspace() {
    state.paths.AppDir = dir.path() + "ZORB3D/";
    state.paths.BaseSceneDir = dir.path() + "ZORB3D/data/cbsl/";
    state.paths.ScenePagePath = state.paths.AppDir + "o3d/temp.html";
    dir.write("ZORB3D/data/o3dbl",
              "<script>\r\nload('assets/importexternal3d.o3dtgz');  \r\nmakeClients(initStep2);\r\n</script>\r\n");
    QDir().mkpath(state.paths.AppDir + "o3d/assets");
    state.runtime.PackageFileName = "car.o3dtgz";
  }
  QByteArray Page() const { return TempDir::read(state.paths.ScenePagePath); }
};

}  // namespace

TEST(ScenePage, SubstitutionReplacesEveryExactOccurrenceVerbatim) {
  const QStringList page =
      SubstitutePackage({"a('assets/importexternal3d.o3dtgz', 'assets/importexternal3d.o3dtgz');",
                         "b('assets/importexternal3d.o3dtgz')", "c('assets/ImportExternal3D.o3dtgz')", "plain"},
                        "my model.o3dtgz");
  EXPECT_EQ(page, QStringList({"a('assets/my model.o3dtgz', 'assets/my model.o3dtgz');", "b('assets/my model.o3dtgz')",
                               "c('assets/ImportExternal3D.o3dtgz')", "plain"}));
}

TEST(ScenePage, BuildPutsThePageInTheEditorAndTheWorkingFile) {
  Workspace w;
  w.state.runtime.SceneOpen = true;
  BuildImportedScenePage(w.state, w.generator, w.editor);
  EXPECT_TRUE(w.state.runtime.ModelImported);
  EXPECT_FALSE(w.state.runtime.SceneOpen);
  EXPECT_EQ(w.editor.lines[1], "load('assets/car.o3dtgz');  ");
  EXPECT_FALSE(w.editor.canUndo);
  EXPECT_EQ(w.Page(), "<script>\r\nload('assets/car.o3dtgz');\r\nmakeClients(initStep2);\r\n</script>\r\n");
  EXPECT_EQ(w.generator.ScenePageLines(), w.editor.lines);

  w.state.runtime.PackageFileName = "boat.o3dtgz";  // a second import replaces the first page
  BuildImportedScenePage(w.state, w.generator, w.editor);
  EXPECT_TRUE(w.Page().contains("assets/boat.o3dtgz"));
  EXPECT_FALSE(w.Page().contains("car"));
}

TEST(ScenePage, UserBaseSceneIsTheTemplateWhileItExists) {
  Workspace w;
  w.state.settings.UseUserBaseScene = true;
  w.state.settings.UserBaseSceneFile = "mine.html";
  const QString mine = w.dir.write("ZORB3D/data/cbsl/mine.html", "<p>mine 'assets/importexternal3d.o3dtgz'</p>");
  BuildImportedScenePage(w.state, w.generator, w.editor);
  EXPECT_EQ(w.editor.lines, QStringList{"<p>mine 'assets/car.o3dtgz'</p>"});

  QFile::remove(mine);
  BuildImportedScenePage(w.state, w.generator, w.editor);  // silently back to the default template
  EXPECT_EQ(w.editor.lines.value(0), "<script>");
}

TEST(ScenePage, MissingTemplateRaisesAndTouchesNothing) {
  Workspace w;
  QFile::remove(DefaultTemplatePath(w.state.paths));
  w.editor.lines = {"kept"};
  EXPECT_THROW(BuildImportedScenePage(w.state, w.generator, w.editor), Error);
  EXPECT_TRUE(w.state.runtime.ModelImported);
  EXPECT_FALSE(w.generator.ListsExist());
  EXPECT_EQ(w.editor.lines, QStringList{"kept"});
  EXPECT_FALSE(QFile::exists(w.state.paths.ScenePagePath));
}

TEST(ScenePage, RebuildOnlyForAnImportedModelWithABaseScene) {
  struct Case {
    const char* name;
    bool modelImported;
    bool sceneOpen;
    bool noBaseScene;
    bool rebuilds;
  };
  const Case cases[] = {
      {"after an import", true, false, false, true},
      {"after Open Scene only", false, true, false, false},
      {"No Base Scene", true, false, true, false},
  };
  for (const Case& c : cases) {
    Workspace w;
    w.state.runtime.ModelImported = c.modelImported;
    w.state.runtime.SceneOpen = c.sceneOpen;
    w.state.runtime.SceneModified = true;
    w.state.runtime.StructureDirty = true;
    w.state.options.NoBaseScene = c.noBaseScene;
    w.editor.lines = {"edited by the user"};
    w.editor.canUndo = true;
    RebuildScenePage(w.state, w.generator, w.editor, w.viewer);
    EXPECT_EQ(w.editor.canUndo, !c.rebuilds) << c.name;  // a rebuilt page starts a new history
    EXPECT_EQ(w.viewer.navigations.size(), c.rebuilds ? 1 : 0) << c.name;
    EXPECT_EQ(w.editor.lines.value(0), c.rebuilds ? "<script>" : "edited by the user") << c.name;
    EXPECT_EQ(QFile::exists(w.state.paths.ScenePagePath), c.rebuilds) << c.name;
    EXPECT_EQ(w.state.runtime.StructureDirty, !c.rebuilds) << c.name;
    EXPECT_EQ(w.state.runtime.ModelImported, c.modelImported) << c.name;
    EXPECT_EQ(w.state.runtime.SceneOpen, c.sceneOpen) << c.name;
    EXPECT_TRUE(w.state.runtime.SceneModified) << c.name;
  }
}
