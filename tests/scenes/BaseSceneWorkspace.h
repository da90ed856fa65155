/*
 * Sets up a workspace in a temporary directory just after tower.stl has been imported, for tests
 * of the base scene list and its window. The constructor sets the paths, writes the default
 * template, creates the folders, names the model and package, and then builds the imported page
 * into the editor, which is why the template must be written first. host joins the state, status
 * and editor with two callbacks: one rebuilds the scene page through the fixture's generator and
 * viewer, the other counts offers and returns offerAnswer. FakeListView keeps the list, selection,
 * status line and Default acknowledgements as plain fields.
 */
#pragma once
// A workspace after the import of tower.stl, with recording fakes for the base scene window.
#include "BaseSceneList.h"
#include "FakeWorkbench.h"
#include "RecordingStatusChannels.h"
#include "TempDir.h"
#include "gwsResourceManagerZ3D.h"

namespace zorb3d::testing {

// The window's list, status line and Default button as recorded values.
class FakeListView : public BaseSceneListView {
 public:
  QStringList Entries() const override { return entries; }
  // Replacing the entries clears the selection, as refilling a list does.
  void SetEntries(const QStringList& newEntries) override {
    entries = newEntries;
    selected = -1;
  }
  int SelectedIndex() const override { return selected; }
  void ClearSelection() override { selected = -1; }
  void RemoveEntry(int index) override { entries.removeAt(index); }
  void SetStatusLine(const QString& text) override { statusLine = text; }
  void AcknowledgeDefault() override { ++acknowledgements; }
  // Selects an entry by its text; a missing entry gives -1, as indexOf returns.
  void Select(const QString& entry) { selected = int(entries.indexOf(entry)); }

  QStringList entries;
  int selected = -1;
  // Starts with the same "Status" text as the window's status label.
  QString statusLine = "Status";
  int acknowledgements = 0;
};

// The default template: three CRLF lines holding the makeClients call without options and the
// placeholder load path.
inline const char* const kTemplate =
    "<script>\r\nmakeClients(initStep2);\r\nload('assets/importexternal3d.o3dtgz');\r\n";

// A workspace after the import of tower.stl, its page in the editor.
struct BaseScenes {
  TempDir dir;
  PublisherState state;
  RecordingStatusChannels status;
  FakeEditor editor;
  FakeViewer viewer;
  ScenePageGenerator generator;
  FakeListView view;
  int offers = 0;
  bool offerAnswer = true;
  // Both lambdas capture this, so a copy of BaseScenes would still call into the original object.
  BaseSceneHost host{state, status, editor, [this] { RebuildScenePage(state, generator, editor, viewer); },
                     [this] {
                       ++offers;
                       return offerAnswer;
                     }};

  BaseScenes() {
    state.paths.AppDir = dir.path() + "ws/";
    state.paths.BaseSceneDir = dir.path() + "ws/data/cbsl/";
    state.paths.ScenePagePath = state.paths.AppDir + "o3d/temp.html";
    dir.write("ws/data/o3dbl", kTemplate);
    QDir().mkpath(state.paths.BaseSceneDir);
    QDir().mkpath(state.paths.AppDir + "o3d/assets");
    state.runtime.ModelPath = "/home/ada/models/tower.stl";
    state.runtime.ModelFileName = "tower.stl";
    state.runtime.PackageFileName = "tower.o3dtgz";
    BuildImportedScenePage(state, generator, editor);
  }
  QString Scene(const QString& name) const { return state.paths.BaseSceneDir + name; }
  // The default content holds the placeholder reference, so a written file looks like a stored
  // base scene.
  QString Write(const QString& name, const QByteArray& content = "<p>'assets/importexternal3d.o3dtgz'</p>\r\n") {
    return dir.write("ws/data/cbsl/" + name, content);
  }
  // Files only, sorted by name, so folders and the order of creation do not change the result.
  QStringList Files() const { return QDir(state.paths.BaseSceneDir).entryList(QDir::Files, QDir::Name); }
  // Fills the fake view from the base scene folder through host.
  void Fill() { FillBaseSceneList(host, view); }
};

}  // namespace zorb3d::testing
