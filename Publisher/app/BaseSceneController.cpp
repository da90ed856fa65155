/*
 * Builds the base scene window's form and gives it a host made of the shared state, status
 * channels, workbench and two callbacks. One callback rebuilds the scene page. The other asks the
 * save question through the scene file commands. The workbench's BaseSceneListRequested signal
 * opens the form's list, named from the runtime state.
 */
#include "BaseSceneController.h"

#include <QWidget>

#include "Pauses.h"
#include "SceneFilesController.h"
#include "ViewerState.h"
#include "gwsResourceManagerZ3D.h"
#include "gwsSetBaseSceneFormZ3D.h"
#include "gwsViewPanelFrameZ3D.h"

namespace zorb3d {
namespace {

constexpr int kSourcePageWaitMs = 300;

}  // namespace

BaseSceneController::BaseSceneController(PublisherState& state, StatusChannels& status, Pauses& pauses,
                                         TgwsViewPanelFrame& workbench, ScenePageGenerator& pages,
                                         SceneFilesController& sceneFiles, QWidget* window)
    : QObject(window), state_(state), pauses_(pauses), workbench_(workbench), pages_(pages), window_(window) {
  // The lambdas capture this and the SceneFilesController by reference, so both must outlive the
  // form that keeps the host.
  BaseSceneHost host{state, status, workbench, [this] { RebuildPage(); },
                     [&sceneFiles] {
                       return OfferToSaveChanges(sceneFiles.Host(),
                                                 [&sceneFiles] { return sceneFiles.PublishSceneWithDialog(); });
                     }};
  // The form is parented to the window, so Qt deletes it with the window; the controller only
  // keeps the pointer.
  form_ = new TgwsSetBaseSceneForm(std::move(host), pauses, window);
  connect(&workbench, &TgwsViewPanelFrame::BaseSceneListRequested, this, &BaseSceneController::ShowBaseSceneList);
}

void BaseSceneController::ShowBaseSceneList() { form_->ShowBaseSceneList(BaseSceneWindowName(state_.runtime)); }

void BaseSceneController::RebuildPage() {
  RebuildScenePage(state_, pages_, workbench_, workbench_, [this] {
    workbench_.SelectPage(kSourcePage);
    // repaint draws at once instead of queueing an update, so the selected source page is visible
    // during the pause that follows.
    window_->repaint();
    pauses_.Pause(kSourcePageWaitMs);
  });
}

}  // namespace zorb3d
