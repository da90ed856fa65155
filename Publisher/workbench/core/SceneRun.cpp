/*
 * Saves the editor's lines to the page the viewer shows and loads it again, inside RunAlone on the
 * busy flag so it does not overlap another operation. An imported model takes precedence over an
 * opened scene.
 */
#include "SceneRun.h"

#include <QCoreApplication>

#include "Pauses.h"
#include "StatusChannels.h"
#include "TextFiles.h"
#include "ViewerState.h"
#include "WorkbenchPorts.h"

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(SceneRun)
};

constexpr int kRunPause = 200;

void SaveAndShow(const QString& page, bool pauseAfter, PublisherState& state, ViewerState& viewer,
                 const SceneRunPorts& ports) {
  state.runtime.StructureDirty = false;
  ClearStatusBox(ports.status);
  viewer.ScriptErrorShown = false;
  WriteTextLines(page, ports.editor.Lines());
  // A kRunPause (200) pause comes before Navigate, and a second one after it only for the imported
  // page.
  ports.pauses.Pause(kRunPause);
  ports.viewer.Navigate(page);
  if (pauseAfter) ports.pauses.Pause(kRunPause);
}

}  // namespace

void RunScene(PublisherState& state, ViewerState& viewer, const SceneRunPorts& ports) {
  RunAlone(state.busy, ports.status, Texts::tr("Please wait until the page has been updated"), [&] {
    ports.status.SetStatusBar(QString());
    if (state.runtime.ModelImported) {
      SaveAndShow(state.paths.ScenePagePath, true, state, viewer, ports);
    } else if (state.runtime.SceneOpen) {
      SaveAndShow(state.runtime.SceneWorkPath, false, state, viewer, ports);
    } else {
      ports.status.SetStatusBar(Texts::tr("Nothing to Update"));
    }
  });
}

}  // namespace zorb3d
