#pragma once
// A workbench frame with a workspace in a temporary folder, for tests of its folder panels: the
// workspace folders exist, the converter is there, and the pauses are recorded with the status
// bar text they show.
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>

#include "BrowserFiles.h"
#include "FolderPanels.h"
#include "FolderTabs.h"
#include "NavigationBar.h"
#include "Pauses.h"
#include "RecordingStatusChannels.h"
#include "SourceSidePanels.h"
#include "WebBrowserPanel.h"
#include "gwsViewPanelFrameZ3D.h"

namespace zorb3d::testing {

struct Hint {
  QString text;
  int milliseconds = 0;
  friend bool operator==(const Hint&, const Hint&) = default;
};

class HintPauses : public Pauses {
 public:
  explicit HintPauses(const RecordingStatusChannels& status) : status_(status) {}
  void Pause(int milliseconds) override { hints.push_back({status_.statusBar, milliseconds}); }
  std::vector<Hint> hints;

 private:
  const RecordingStatusChannels& status_;
};

struct FolderWorkbench {
  TempDir dir;
  PublisherState state;
  RecordingStatusChannels status;
  HintPauses pauses{status};
  TgwsViewPanelFrame frame;

  QString workspace() const { return dir.path() + "ws/"; }
  QString assets() const { return workspace() + "o3d/assets/"; }
  // Where Auto looks for browsers.
  QString searchRoot() const { return dir.path() + "root/"; }

  FolderWorkbench() {
    for (const char* folder : {"o3d/assets/textures", "o3d/shaders", "o3d/o3djs"}) QDir().mkpath(workspace() + folder);
    state.paths.AppDir = workspace();
    state.paths.ScenePagePath = workspace() + "o3d/temp.html";
    state.paths.ConverterPath = WriteExecutable(dir, "tools/o3dConverter");
    state.paths.LocalWorkspace = true;
    frame.Bind(state, status, pauses);
    frame.resize(1000, 640);
    frame.SetUpWorkbench();
    frame.Folders()->Tabs()->Browsers()->SetSearchRoot(searchRoot());
  }

  FolderTabs& tabs() { return *frame.Folders()->Tabs(); }
  NavigationBar& bar() { return *frame.SidePanels()->Bar(); }
  // The Source page in view with the "Files Folders" panel active.
  void ShowFolders() {
    frame.show();
    frame.SelectPage(kSourcePage);
    bar().SetCollapsed(false);
    bar().SetActivePanel(NavigationBar::kFoldersPanel);
    QApplication::processEvents();
  }
};

// Drags files from another program over `target` and drops them; true when the drop was accepted.
inline bool DropFiles(QWidget* target, const QStringList& paths) {
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  data.setUrls(urls);
  const QPoint at(5, 5);
  const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
  QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted() && drop.dropAction() != Qt::MoveAction;
}

}  // namespace zorb3d::testing
