// The base scene window's commands and the list's upkeep, over a workspace with recording fakes.
#include <gtest/gtest.h>

#include "BaseSceneWorkspace.h"

using namespace zorb3d;
using namespace zorb3d::testing;

namespace {

// The page the fake editor holds when it is built from the default template. Comparing against it
// shows either a rebuild from the default or a page that was never touched.
const QStringList kDefaultPage = {"<script>", "makeClients(initStep2);", "load('assets/tower.o3dtgz');"};
// The page built from a scene that was written with Write's default body once that scene is set as
// the template. The package name appears quoted inside the paragraph.
const QStringList kMinePage = {"<p>'assets/tower.o3dtgz'</p>"};

// Only .html and .htm names are listed, in any letter case. Fill also clears any selection and
// names the default when no user scene is in use.
TEST(FillBaseSceneList, KeepsOnlyPagesAndTellsTheCurrentTemplate) {
  BaseScenes b;
  b.Write("b.html");
  b.Write("A.htm");
  b.Write("C.HTML");
  b.Write("notes.txt", "stray");
  b.Write(".hidden", "stray");
  b.Write("acbs", "candidate");
  QDir().mkpath(b.Scene("folder"));
  // A selection made before Fill must come out as -1, showing that Fill resets it.
  b.view.selected = 0;
  b.Fill();
  // The view sorts names without regard to letter case. Files gives plain byte order, where
  // "C.HTML" comes before "b.html".
  EXPECT_EQ(b.view.entries, QStringList({"A.htm", "b.html", "C.HTML"}));
  EXPECT_EQ(b.view.selected, -1);
  EXPECT_EQ(b.Files(), QStringList({"A.htm", "C.HTML", "b.html"}));
  EXPECT_TRUE(QDir(b.Scene("folder")).exists());  // folders are not list entries
  EXPECT_EQ(b.view.statusLine, "Current Base Scene: Default");
}

// The current scene's name must match a listed file exactly, letter case included. A mismatch
// clears UseUserBaseScene but keeps the stored file name. When no user scene is in use, the name
// is not checked at all.
TEST(FillBaseSceneList, ACurrentBaseSceneThatVanishedRevertsToTheDefault) {
  const struct {
    const char* name;
    const char* current;
    bool use;
    const char* statusLine;
    bool useAfter;
  } cases[] = {
      {"present", "mine.html", true, "Current Base Scene: mine.html", true},
      {"vanished", "gone.html", true, "Base Scene Not Found. Reverted to Default", false},
      {"other letter case", "Mine.html", true, "Base Scene Not Found. Reverted to Default", false},
      {"not in use", "gone.html", false, "Current Base Scene: Default", false},
  };
  // Each case gets a fresh workspace. Fill alone never rebuilds the page or navigates the viewer,
  // whatever it does to the settings.
  for (const auto& c : cases) {
    BaseScenes b;
    b.Write("mine.html");
    b.state.settings.UseUserBaseScene = c.use;
    b.state.settings.UserBaseSceneFile = c.current;
    b.Fill();
    EXPECT_EQ(b.view.statusLine, c.statusLine) << c.name;
    EXPECT_EQ(b.state.settings.UseUserBaseScene, c.useAfter) << c.name;
    EXPECT_EQ(b.state.settings.UserBaseSceneFile, c.current) << c.name;
    EXPECT_TRUE(b.viewer.navigations.isEmpty()) << c.name;  // the page is not rebuilt
    EXPECT_EQ(b.editor.lines, kDefaultPage) << c.name;
  }
}

// With the folder gone, stale entries are dropped and the status line stays "Status" instead of
// naming a current scene.
TEST(FillBaseSceneList, AMissingFolderShowsNoEntries) {
  BaseScenes b;
  b.view.entries = {"old.html"};
  QDir(b.state.paths.BaseSceneDir).removeRecursively();
  b.Fill();
  EXPECT_TRUE(b.view.entries.isEmpty());
  EXPECT_EQ(b.view.statusLine, "Status");
}

// The first add takes its entry from the fixture's own page. A page with no package line, offered
// under the name "plain", is refused: neither the list nor the folder gains anything.
TEST(AddBaseScene, TheListShowsTheNewSceneAndARefusedCandidateIsCleanedUp) {
  BaseScenes b;
  AddBaseScene(b.host, b.view, "");
  EXPECT_EQ(b.view.entries, QStringList{"tower.html"});
  b.editor.lines = {"no package here"};
  AddBaseScene(b.host, b.view, "plain");
  EXPECT_EQ(b.view.entries, QStringList{"tower.html"});
  EXPECT_EQ(b.Files(), QStringList{"tower.html"});
}

// Only a lowercase .html selection switches scenes. An .htm or .HTML selection leaves the
// settings, the page and the status line as they were. With nothing selected, the page is rebuilt
// from the default, and the wording depends on whether a user scene was in use.
TEST(SetBaseScene, SwitchesToASelectedPageOrBackToTheDefault) {
  const struct {
    const char* name;
    const char* selected;  // "" nothing
    bool useBefore;
    const char* statusLine;
    bool useAfter;
    const char* fileAfter;
    QStringList page;  // empty: not rebuilt
  } cases[] = {
      {"a .html page", "mine.html", false, "Selected Base Scene: mine.html", true, "mine.html", kMinePage},
      {"nothing selected, was a user scene", "", true, "Nothing Selected in Base Scene List", false, "other.html",
       kDefaultPage},
      {"nothing selected, was the default", "", false, "Selected Base Scene: Default", false, "other.html",
       kDefaultPage},
      {".htm does not switch", "old.htm", false, "", false, "other.html", {}},
      {".htm does not switch a user scene", "old.htm", true, "", true, "other.html", {}},
      {".HTML does not switch", "UP.HTML", false, "", false, "other.html", {}},
  };
  // Fill must run before Select so the view has entries to choose from. "page before" is a marker
  // that survives only when no rebuild happens.
  for (const auto& c : cases) {
    BaseScenes b;
    b.Write("mine.html");
    b.Write("other.html", "<p>other 'assets/importexternal3d.o3dtgz'</p>");
    b.Write("old.htm");
    b.Write("UP.HTML");
    b.state.settings.UseUserBaseScene = c.useBefore;
    b.state.settings.UserBaseSceneFile = "other.html";
    b.Fill();
    b.view.Select(c.selected);
    b.editor.lines = {"page before"};
    SetBaseScene(b.host, b.view);
    EXPECT_EQ(b.view.statusLine, c.statusLine) << c.name;
    EXPECT_EQ(b.state.settings.UseUserBaseScene, c.useAfter) << c.name;
    EXPECT_EQ(b.state.settings.UserBaseSceneFile, c.fileAfter) << c.name;
    // A case rebuilds exactly when it names a page. Every rebuild also navigates the viewer once
    // to ScenePagePath.
    const bool rebuilt = !c.page.isEmpty();
    EXPECT_EQ(b.editor.lines, rebuilt ? c.page : QStringList{"page before"}) << c.name;
    EXPECT_EQ(b.viewer.navigations, rebuilt ? QStringList{b.state.paths.ScenePagePath} : QStringList()) << c.name;
    EXPECT_EQ(b.offers, 0) << c.name;
  }
}

// The expected status ends in a space, and the comparison is exact.
TEST(SetBaseScene, AnEmptyListHasNothingToSelect) {
  BaseScenes b;
  b.Fill();
  SetBaseScene(b.host, b.view);
  EXPECT_EQ(b.view.statusLine, "No Base Scene to Select ");
  EXPECT_TRUE(b.viewer.navigations.isEmpty());
}

// A name holding a line break gives one reported error. It leaves the settings empty and off, and
// the viewer is not navigated.
TEST(SetBaseScene, ANameWithALineBreakIsNotTaken) {
  BaseScenes b;
  b.Write("two\nlines.html");
  b.Fill();
  b.view.Select("two\nlines.html");
  SetBaseScene(b.host, b.view);
  EXPECT_EQ(b.status.errors.size(), 1);
  EXPECT_FALSE(b.state.settings.UseUserBaseScene);
  EXPECT_EQ(b.state.settings.UserBaseSceneFile, "");
  EXPECT_TRUE(b.viewer.navigations.isEmpty());
}

// With the default template file deleted, a Set with nothing selected must report one error
// containing "o3dbl" and keep the editor's lines.
TEST(SetBaseScene, AFailedRebuildIsShownAndLeavesThePage) {
  BaseScenes b;
  b.Write("mine.html");
  QFile::remove(DefaultTemplatePath(b.state.paths));
  b.Fill();
  b.editor.lines = {"page before"};
  SetBaseScene(b.host, b.view);  // nothing selected: the default template, now missing
  ASSERT_EQ(b.status.errors.size(), 1);
  EXPECT_TRUE(b.status.errors[0].contains("o3dbl")) << b.status.errors[0].toStdString();
  EXPECT_EQ(b.editor.lines, QStringList{"page before"});
}

// The marker line inserted before the add travels into the stored scene. After Set, the page
// carries the scene's own makeClients argument.
TEST(SetBaseScene, AnAddedSceneIsTheTemplateOfTheNextImport) {
  BaseScenes b;
  b.editor.lines.insert(1, "<!-- mine -->");
  AddBaseScene(b.host, b.view, "");
  b.view.Select("tower.html");
  SetBaseScene(b.host, b.view);
  EXPECT_EQ(b.editor.lines, QStringList({"<script>", "<!-- mine -->", "makeClients(initStep2, 'LargeGeometry');",
                                         "load('assets/tower.o3dtgz');"}));
  b.state.runtime.PackageFileName = "boat.o3dtgz";  // the next import
  BuildImportedScenePage(b.state, b.generator, b.editor);
  EXPECT_EQ(b.editor.lines.value(1), "<!-- mine -->");
  EXPECT_EQ(b.editor.lines.value(3), "load('assets/boat.o3dtgz');");
}

// basescene2.html is never deleted. Removing the current scene turns UseUserBaseScene off. In
// every case the status line keeps what Fill wrote before the removal.
TEST(RemoveBaseScene, DeletesTheSelectedSceneExceptTheKeptOne) {
  const struct {
    const char* name;
    const char* selected;
    QStringList entriesAfter;
    bool useAfter;
  } cases[] = {
      {"another scene", "other.html", {"basescene2.html", "mine.html"}, true},
      {"the kept scene", "basescene2.html", {"basescene2.html", "mine.html", "other.html"}, true},
      {"the current scene", "mine.html", {"basescene2.html", "other.html"}, false},
      {"nothing selected", "", {"basescene2.html", "mine.html", "other.html"}, true},
  };
  for (const auto& c : cases) {
    BaseScenes b;
    for (const char* name : {"basescene2.html", "mine.html", "other.html"}) b.Write(name);
    b.state.settings.UseUserBaseScene = true;
    b.state.settings.UserBaseSceneFile = "mine.html";
    b.Fill();
    b.view.Select(c.selected);
    RemoveBaseScene(b.host, b.view);
    // All names here are lowercase, so the view's order and Files' byte order agree.
    EXPECT_EQ(b.view.entries, c.entriesAfter) << c.name;
    EXPECT_EQ(b.Files(), c.entriesAfter) << c.name;
    EXPECT_EQ(b.state.settings.UseUserBaseScene, c.useAfter) << c.name;
    EXPECT_EQ(b.view.statusLine, "Current Base Scene: mine.html") << c.name;
    EXPECT_TRUE(b.viewer.navigations.isEmpty()) << c.name;
    EXPECT_EQ(b.editor.lines, kDefaultPage) << c.name;
  }
}

// Removing the scene in use leaves the shown page alone. Only the next BuildImportedScenePage
// falls back to the default template.
TEST(RemoveBaseScene, TheNextImportAfterRemovingTheCurrentSceneUsesTheDefault) {
  BaseScenes b;
  b.Write("mine.html");
  b.Fill();
  b.view.Select("mine.html");
  SetBaseScene(b.host, b.view);
  ASSERT_EQ(b.editor.lines, kMinePage);
  b.view.Select("mine.html");
  RemoveBaseScene(b.host, b.view);
  EXPECT_EQ(b.editor.lines, kMinePage);  // the page stays as it is
  BuildImportedScenePage(b.state, b.generator, b.editor);
  EXPECT_EQ(b.editor.lines, kDefaultPage);
}

// As with Set, the expected message ends in a space.
TEST(RemoveBaseScene, AnEmptyListHasNothingToRemove) {
  BaseScenes b;
  b.Fill();
  RemoveBaseScene(b.host, b.view);
  EXPECT_EQ(b.view.statusLine, "No Base Scene to Remove ");
}

// UseDefaultBaseScene ignores the selection and clears it. It asks for one acknowledgement,
// rebuilds from the default and navigates the viewer once.
TEST(UseDefaultBaseScene, AcknowledgesAndRebuildsFromTheDefault) {
  BaseScenes b;
  b.Write("mine.html");
  b.state.settings.UseUserBaseScene = true;
  b.state.settings.UserBaseSceneFile = "mine.html";
  b.Fill();
  b.view.Select("mine.html");
  b.editor.lines = {"page before"};
  UseDefaultBaseScene(b.host, b.view);
  EXPECT_FALSE(b.state.settings.UseUserBaseScene);
  EXPECT_EQ(b.view.selected, -1);
  EXPECT_EQ(b.view.acknowledgements, 1);
  EXPECT_EQ(b.view.statusLine, "Current Base Scene: Default");
  EXPECT_EQ(b.editor.lines, kDefaultPage);
  EXPECT_EQ(b.viewer.navigations, QStringList{b.state.paths.ScenePagePath});
}

// SetSelected calls Set with mine.html selected, SetNothing calls Set with no selection, and
// Default calls UseDefaultBaseScene.
enum class Command { SetSelected, SetNothing, Default };

// Set and Default rebuild the page: unsaved edits are offered for saving first.
TEST(BaseSceneRebuild, AsksBeforeUnsavedEditsAreReplaced) {
  // modified marks unsaved edits, answer is the reply to the save offer, offers is how many offers
  // are expected, and rebuilt says whether the edited page is replaced.
  const struct {
    const char* name;
    Command command;
    bool modified, noBaseScene, answer;
    int offers;
    bool rebuilt;
  } cases[] = {
      {"set, nothing unsaved", Command::SetSelected, false, false, true, 0, true},
      {"set, go on", Command::SetSelected, true, false, true, 1, true},
      {"set, cancelled", Command::SetSelected, true, false, false, 1, false},
      {"set nothing, cancelled", Command::SetNothing, true, false, false, 1, false},
      {"set nothing, go on", Command::SetNothing, true, false, true, 1, true},
      {"default, cancelled", Command::Default, true, false, false, 1, false},
      {"default, go on", Command::Default, true, false, true, 1, true},
      {"no base scene: no rebuild, no question", Command::SetSelected, true, true, false, 0, false},
  };
  // other.html starts as the scene in use, and "before" marks an untouched status line. Together
  // they show whether a cancelled command changed anything.
  for (const auto& c : cases) {
    BaseScenes b;
    b.Write("mine.html");
    b.Write("other.html");
    b.state.settings.UseUserBaseScene = true;
    b.state.settings.UserBaseSceneFile = "other.html";
    b.state.options.NoBaseScene = c.noBaseScene;
    b.Fill();
    if (c.command == Command::SetSelected) b.view.Select("mine.html");
    b.view.statusLine = "before";
    b.editor.lines = {"edited page"};
    b.state.runtime.SceneModified = c.modified;
    b.offerAnswer = c.answer;
    if (c.command == Command::Default)
      UseDefaultBaseScene(b.host, b.view);
    else
      SetBaseScene(b.host, b.view);
    EXPECT_EQ(b.offers, c.offers) << c.name;
    EXPECT_EQ(b.editor.lines == QStringList{"edited page"}, !c.rebuilt) << c.name;
    // With NoBaseScene set, the command still updates the status and settings but neither rebuilds
    // nor asks. In that case, SetSelected ends with mine.html in use and no offer.
    const bool changed = c.rebuilt || c.noBaseScene;
    EXPECT_EQ(b.view.statusLine == "before", !changed) << c.name;
    // For "set nothing, go on", changed is true but the command is not SetSelected, so use turns
    // false and the file stays other.html. For "default, cancelled", changed is false, so use
    // stays true.
    const bool expectedUse = changed ? c.command == Command::SetSelected : true;
    EXPECT_EQ(b.state.settings.UseUserBaseScene, expectedUse) << c.name;
    EXPECT_EQ(b.state.settings.UserBaseSceneFile,
              changed && c.command == Command::SetSelected ? "mine.html" : "other.html")
        << c.name;
    // An acknowledgement is asked for only when the default command actually goes ahead.
    EXPECT_EQ(b.view.acknowledgements, c.command == Command::Default && changed ? 1 : 0) << c.name;
    // After a rebuild the page holds no unsaved edits.
    EXPECT_EQ(b.state.runtime.SceneModified, c.modified && !c.rebuilt) << c.name;
  }
}

}  // namespace

// While another operation runs, no base scene command changes the list, the files or the page.
TEST(BaseSceneCommands, NoneStartsWhileAnotherOperationRuns) {
  // The captureless lambdas convert to plain function pointers, so one table drives all four
  // commands.
  const struct {
    const char* name;
    void (*run)(BaseScenes&);
  } commands[] = {
      {"add", [](BaseScenes& b) { AddBaseScene(b.host, b.view, "added"); }},
      {"set", [](BaseScenes& b) { SetBaseScene(b.host, b.view); }},
      {"remove", [](BaseScenes& b) { RemoveBaseScene(b.host, b.view); }},
      {"default", [](BaseScenes& b) { UseDefaultBaseScene(b.host, b.view); }},
  };
  // Fill and Select run before the guard exists, so the list and selection are in place when the
  // guarded command starts.
  for (const auto& command : commands) {
    BaseScenes b;
    b.Write("mine.html");
    b.Fill();
    b.view.Select("mine.html");
    const QStringList files = b.Files();
    const QString statusLine = b.view.statusLine;
    // While this guard holds state.busy, each command must only put the guard's message in the
    // status bar. The files, the status line, the settings and the default page stay as Fill left
    // them.
    const BusyGuard other(b.state.busy, "Please wait until the import has finished");
    command.run(b);
    EXPECT_EQ(b.status.statusBar, "Please wait until the import has finished") << command.name;
    EXPECT_EQ(b.Files(), files) << command.name;
    EXPECT_EQ(b.view.statusLine, statusLine) << command.name;
    EXPECT_FALSE(b.state.settings.UseUserBaseScene) << command.name;
    EXPECT_EQ(b.editor.lines, kDefaultPage) << command.name;
  }
}
