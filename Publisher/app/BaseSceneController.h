#pragma once
// The base scene window in the main window: opened from the workbench, its page rebuilds run on
// the workbench, and the save question before a rebuild goes through the scene file commands.
#include <QObject>

#include "PublisherState.h"

class QWidget;

namespace zorb3d {

class Pauses;
class ScenePageGenerator;
class SceneFilesController;
class StatusChannels;
class TgwsSetBaseSceneForm;
class TgwsViewPanelFrame;

class BaseSceneController : public QObject {
  Q_OBJECT
 public:
  BaseSceneController(PublisherState& state, StatusChannels& status, Pauses& pauses, TgwsViewPanelFrame& workbench,
                      ScenePageGenerator& pages, SceneFilesController& sceneFiles, QWidget* window);

  TgwsSetBaseSceneForm* Form() const { return form_; }
  // Fills the name box from the model or the scene shown, then opens the window.
  void ShowBaseSceneList();

 private:
  void RebuildPage();

  PublisherState& state_;
  Pauses& pauses_;
  TgwsViewPanelFrame& workbench_;
  ScenePageGenerator& pages_;
  QWidget* window_;
  TgwsSetBaseSceneForm* form_;
};

}  // namespace zorb3d
