// The base scene list's commands over a workspace, with recording fakes for the window.
#include <gtest/gtest.h>

#include "BaseSceneWorkspace.h"

using namespace zorb3d;
using namespace zorb3d::testing;

namespace {

// With an empty name, the target is taken from the imported model tower.stl, giving tower.html.
TEST(AddSceneToBaseScenes, TheImportedPageBecomesATemplateNamedAfterTheModel) {
  BaseScenes b;
  b.editor.lines.insert(1, "<!-- mine -->");
  ASSERT_TRUE(AddSceneToBaseScenes(b.host, ""));
  // The status is cleared exactly once before the steps are reported.
  EXPECT_EQ(b.status.clears, 1);
  EXPECT_EQ(b.status.LineTexts(),
            QStringList({"Inspecting Scene File", "Added Load Function Path", "Added Reference for LargeGeometry",
                         "tower.html was Added to Base Scene File List"}));
  EXPECT_TRUE(b.status.lines.back().bold);
  EXPECT_EQ(b.status.lines.back().colour, kBlue);
  EXPECT_EQ(b.Files(), QStringList{"tower.html"});  // the candidate file is gone
  // The stored base scene has the LargeGeometry option on makeClients and the package reference
  // turned back into the placeholder, with each line ending in CRLF.
  EXPECT_EQ(TempDir::read(b.Scene("tower.html")),
            "<script>\r\n<!-- mine -->\r\nmakeClients(initStep2, 'LargeGeometry');\r\n"
            "load('assets/importexternal3d.o3dtgz');\r\n");
  // Adding only stores the file; the setting that selects a user base scene is left off.
  EXPECT_FALSE(b.state.settings.UseUserBaseScene);  // it does not become the template by itself
}

TEST(AddSceneToBaseScenes, StatusLinesFollowWhatThePageHolds) {
  const struct {
    const char* name;
    QStringList page;
    QStringList lines;
    bool added;
  } cases[] = {
      {"capitalised extension",
       {"load('assets/tower.O3DTGZ');", "makeClients(initStep2);"},
       {"Inspecting Scene File", "Added Load Function Path", "Added Reference for LargeGeometry",
        "tower.html was Added to Base Scene File List"},
       true},
      {"no makeClients",
       {"load('assets/tower.o3dtgz');"},
       {"Inspecting Scene File", "Added Load Function Path", "tower.html was Added to Base Scene File List"},
       true},
      {"no package reference",
       {"makeClients(initStep2);", "load(\"assets/tower.o3dtgz\");"},
       {"Inspecting Scene File", "Scene File Does Not Appear to have Support for .o3dtgz File Loading",
        "Adding Scene File to Base Scene List Failed."},
       false},
  };
  // Each case gets its own workspace, so no files carry over between cases.
  for (const auto& c : cases) {
    BaseScenes b;
    b.editor.lines = c.page;
    EXPECT_EQ(AddSceneToBaseScenes(b.host, ""), c.added) << c.name;
    EXPECT_EQ(b.status.LineTexts(), c.lines) << c.name;
    // The last status line is blue on success and red on refusal.
    EXPECT_EQ(b.status.lines.back().colour, c.added ? kBlue : kRed) << c.name;
    // A refused page leaves its candidate until the list is filled again.
    EXPECT_EQ(b.Files(), c.added ? QStringList{"tower.html"} : QStringList{"acbs"}) << c.name;
  }
}

TEST(AddSceneToBaseScenes, TwoReferencesOnlyTheFirstBecomesThePlaceholder) {
  BaseScenes b;
  b.editor.lines = {"load('assets/tower.o3dtgz');", "load('assets/tower.o3dtgz');"};
  // A typed name "two" gives two.html; only the first load line is turned into the placeholder.
  ASSERT_TRUE(AddSceneToBaseScenes(b.host, "two"));
  EXPECT_EQ(TempDir::read(b.Scene("two.html")),
            "load('assets/importexternal3d.o3dtgz');\r\nload('assets/tower.o3dtgz');\r\n");
}

// With no model imported, the call returns false before clearing the status and writes no file.
TEST(AddSceneToBaseScenes, NoSceneNoAddition) {
  BaseScenes b;
  b.state.runtime.ModelImported = false;
  EXPECT_FALSE(AddSceneToBaseScenes(b.host, "x"));
  EXPECT_EQ(b.status.clears, 0);
  EXPECT_TRUE(b.Files().isEmpty());
}

TEST(AddSceneToBaseScenes, ASceneOfTheSameNameIsReplaced) {
  BaseScenes b;
  b.Write("tower.html", "old");
  ASSERT_TRUE(AddSceneToBaseScenes(b.host, ""));
  // An existing file of the same name is overwritten by the new page, which starts with <script>.
  EXPECT_TRUE(TempDir::read(b.Scene("tower.html")).startsWith("<script>"));
}

TEST(AddSceneToBaseScenes, AFailedCopyIsNotReportedAsAdded) {
  BaseScenes b;
  // A folder with the target's name makes the copy fail.
  QDir().mkpath(b.Scene("tower.html"));  // a folder of that name cannot be replaced
  EXPECT_FALSE(AddSceneToBaseScenes(b.host, ""));
  ASSERT_EQ(b.status.messages.size(), 1);
  // The failure reaches the status as a single message that starts with the exception's class.
  EXPECT_TRUE(b.status.messages[0].startsWith("Exception Class = zorb3d::Error Exception message = "))
      << b.status.messages[0].toStdString();
  // A failed copy never reports "was Added".
  EXPECT_FALSE(b.status.LineTexts().join('|').contains("was Added"));
}

// For a model, the typed name loses its folder and extension and gets .html; for an open scene,
// only the folder is dropped before .html is appended. An empty name uses the model's base name,
// or the scene's own file name unchanged (room.htm). A typed name with no file part ("", ".",
// "..", or one ending in a separator) is refused.
TEST(BaseSceneTargetName, FromTheTypedNameOrTheSceneShown) {
  const struct {
    const char* name;
    bool imported;
    const char* typed;
    const char* target;  // "" when refused
  } cases[] = {
      {"model, empty name", true, "", "tower.html"},
      {"model, typed", true, "my.scene", "my.html"},
      {"model, no extension", true, "plain", "plain.html"},
      {"model, folder part dropped", true, "/tmp/elsewhere/x.htm", "x.html"},
      {"model, climbing folders dropped", true, "../../up.html", "up.html"},
      {"scene, empty name", false, "", "room.htm"},
      {"scene, typed", false, "my.scene", "my.scene.html"},
      {"scene, folder part dropped", false, "a/b/c", "c.html"},
      {"scene, climbing folders dropped", false, "../../../etc/x", "x.html"},
      {"model, ..", true, "..", ""},
      {"model, .", true, ".", ""},
      {"model, folder only", true, "sub/", ""},
      {"scene, ..", false, "..", ""},
      {"scene, ends in ..", false, "a/..", ""},
      {"scene, folder only", false, "/", ""},
  };
  for (const auto& c : cases) {
    RuntimeState runtime;
    runtime.ModelImported = c.imported;
    // Exactly one of the two sources is active in each case.
    runtime.SceneOpen = !c.imported;
    runtime.ModelPath = "/home/ada/models/tower.stl";
    runtime.OpenScenePath = "/home/ada/scenes/room.htm";
    const std::optional<QString> target = BaseSceneTargetName(runtime, QString::fromUtf8(c.typed));
    // value_or("") turns a refusal into the empty string, which the table uses for refused cases.
    EXPECT_EQ(target.value_or("").toStdString(), c.target) << c.name;
  }
}

// Climbing or nested typed names are reduced to their last part, so every file lands in the base
// scene folder itself.
TEST(AddSceneToBaseScenes, TypedNamesStayInTheFolder) {
  const struct {
    const char* typed;
    const char* written;  // "" when refused
  } cases[] = {{"../escape", "escape.html"}, {"sub/deeper/name", "name.html"}, {"..", ""}, {"up/..", ""}, {"dir/", ""}};
  for (const auto& c : cases) {
    BaseScenes b;
    const QString typed = QString::fromUtf8(c.typed);
    const bool added = AddSceneToBaseScenes(b.host, typed);
    EXPECT_EQ(added, *c.written != 0) << c.typed;
    // "../escape" would land in ws/data, so that folder must still hold only the default template.
    EXPECT_EQ(QDir(b.dir.path() + "ws/data").entryList(QDir::Files), QStringList{"o3dbl"}) << c.typed;
    EXPECT_FALSE(QFile::exists(b.dir.path() + "ws/escape.html")) << c.typed;
    if (added) {
      EXPECT_EQ(b.Files(), QStringList{c.written}) << c.typed;
    } else {
      EXPECT_TRUE(b.Files().isEmpty()) << c.typed;
      // A refused name produces exactly one bold red line that quotes the typed text.
      ASSERT_EQ(b.status.lines.size(), 1u) << c.typed;
      EXPECT_EQ(b.status.lines[0].colour, kRed) << c.typed;
      EXPECT_TRUE(b.status.lines[0].bold) << c.typed;
      EXPECT_EQ(b.status.lines[0].text, "Adding Scene File to Base Scene List Failed. \"" + typed +
                                            "\" Is Not a File Name. Type a Name without a Folder");
    }
  }
}

// For an open scene, "my.scene" keeps its inner dot, and an empty name reuses room.html as it is.
TEST(AddSceneToBaseScenes, AnOpenedSceneKeepsItsTypedNameWhole) {
  BaseScenes b;
  b.state.runtime.ModelImported = false;
  b.state.runtime.SceneOpen = true;
  b.state.runtime.OpenScenePath = "/home/ada/scenes/room.html";
  ASSERT_TRUE(AddSceneToBaseScenes(b.host, "my.scene"));
  ASSERT_TRUE(AddSceneToBaseScenes(b.host, ""));
  // Files() sorts by name, so the order here does not depend on the order in which the files were
  // added.
  EXPECT_EQ(b.Files(), QStringList({"my.scene.html", "room.html"}));
}

}  // namespace
