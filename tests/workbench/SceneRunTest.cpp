/*
 * These tests check RunScene, which writes the editor's lines to a page, points the viewer at it
 * and resets flags for the new view. An imported model takes precedence and its page goes to
 * ScenePagePath. An open scene alone goes to SceneWorkPath, and with neither, only "Nothing to
 * Update" is shown. Pauses are recorded into the viewer's call list, so their order relative to
 * navigation is checked. A held busy guard makes RunScene refuse without writing.
 */
#include <gtest/gtest.h>

#include "FakeWorkbench.h"
#include "Pauses.h"
#include "RecordingStatusChannels.h"
#include "SceneRun.h"
#include "TempDir.h"
#include "ViewerState.h"

using namespace zorb3d;
using zorb3d::testing::FakeEditor;
using zorb3d::testing::FakeViewer;
using zorb3d::testing::TempDir;

namespace {

// Records the pauses among the viewer's calls.
class RecordingPauses : public Pauses {
 public:
  // Sharing the viewer's call list lets the test check where pauses fall among navigations.
  explicit RecordingPauses(FakeViewer& viewer) : viewer_(viewer) {}
  void Pause(int milliseconds) override { viewer_.calls << QStringLiteral("pause %1").arg(milliseconds); }

 private:
  FakeViewer& viewer_;
};

}  // namespace

// With both an import and an open scene, the import's temp.html still wins. Only the import case
// adds a second 200 ms pause after navigating.
TEST(SceneRun, WritesThePageTheViewerShowsAndLoadsItAgain) {
  const struct {
    const char* what;
    bool modelImported;
    bool sceneOpen;
    const char* writtenFile;  // null: nothing written
    QStringList calls;
  } rows[] = {
      {"after an import", true, false, "temp.html", {"pause 200", "navigate {page}", "pause 200"}},
      {"after an import, with a scene open", true, true, "temp.html", {"pause 200", "navigate {page}", "pause 200"}},
      {"an opened scene", false, true, "scene_temp.html", {"pause 200", "navigate {page}"}},
      {"nothing shown", false, false, nullptr, {}},
  };
  for (const auto& row : rows) {
    TempDir dir;
    PublisherState state;
    state.paths.ScenePagePath = dir.file("temp.html");
    state.runtime.SceneWorkPath = dir.file("scene_temp.html");
    state.runtime.OpenScenePath = dir.file("scene.html");
    state.runtime.ModelImported = row.modelImported;
    state.runtime.SceneOpen = row.sceneOpen;
    state.runtime.StructureDirty = true;
    ViewerState viewer;
    viewer.ScriptErrorShown = true;
    FakeEditor editor;
    // The trailing blanks on the first line are expected to be dropped, and each line ends with
    // CRLF: "<html>\r\n</html>\r\n".
    editor.lines = {"<html>  ", "</html>"};
    FakeViewer shown;
    RecordingPauses pauses(shown);
    RecordingStatusChannels status;
    status.statusBar = "old hint";
    status.lines.push_back({"old line", false, kBlack});

    RunScene(state, viewer, {editor, shown, status, pauses});

    EXPECT_FALSE(state.runtime.SceneModified) << row.what;
    // The open scene's own file, scene.html, is never written in any row.
    EXPECT_FALSE(QFile::exists(dir.file("scene.html"))) << row.what;
    // When there is nothing to show, flags, the viewer and the status lines stay as they were, and
    // the log is never cleared.
    if (!row.writtenFile) {
      EXPECT_EQ(status.statusBar, "Nothing to Update");
      EXPECT_TRUE(shown.calls.isEmpty());
      EXPECT_TRUE(viewer.ScriptErrorShown);
      EXPECT_TRUE(state.runtime.StructureDirty);
      EXPECT_EQ(status.clears, 0);
      continue;
    }
    const QString page = dir.file(row.writtenFile);
    EXPECT_EQ(TempDir::read(page), "<html>\r\n</html>\r\n") << row.what;
    QStringList calls = row.calls;
    // The expected navigation names the page that was actually written.
    calls.replaceInStrings("{page}", page);
    EXPECT_EQ(shown.calls, calls) << row.what;
    EXPECT_EQ(status.statusBar, "") << row.what;
    // There is exactly one clear, which removes the old line. The hint and script-error flag are
    // reset too.
    EXPECT_EQ(status.clears, 1) << row.what;
    EXPECT_TRUE(status.lines.empty()) << row.what;
    EXPECT_FALSE(viewer.ScriptErrorShown) << row.what;
    EXPECT_FALSE(state.runtime.StructureDirty) << row.what;
  }
}

TEST(SceneRun, WaitsForAnOperationThatRuns) {
  TempDir dir;
  PublisherState state;
  state.paths.ScenePagePath = dir.write("temp.html", "the page as it was");
  state.runtime.ModelImported = true;
  ViewerState viewer;
  FakeEditor editor;
  editor.lines = {"edited"};
  FakeViewer shown;
  RecordingPauses pauses(shown);
  RecordingStatusChannels status;
  // The guard is held for the whole test, so RunScene must refuse, show its message, leave the old
  // page text and never touch the viewer.
  const BusyGuard import(state.busy, "Please wait until the import has finished");
  RunScene(state, viewer, {editor, shown, status, pauses});
  EXPECT_EQ(status.statusBar, "Please wait until the import has finished");
  EXPECT_EQ(TempDir::read(state.paths.ScenePagePath), "the page as it was");
  EXPECT_TRUE(shown.calls.isEmpty());
}
