#pragma once
// The scene file commands of the main window's File panel: Export Model, Publish Scene, Open
// Scene and Save Scene with their dialogs, over the core operations.
#include <QObject>
#include <memory>

#include "SceneFiles.h"

class QWidget;

namespace zorb3d {

class SceneFilesController : public QObject {
  Q_OBJECT
 public:
  SceneFilesController(PublisherState& state, StatusChannels& status, ViewerPort& viewer, EditorPort& editor,
                       QWidget* window);
  ~SceneFilesController() override;

  // Sends the structure request of an opened scene to the workbench.
  void SetStructureRequest(std::function<void()> request) { host_->requestStructureUpdate = std::move(request); }
  SceneFilesHost& Host() { return *host_; }

  void ExportModelClick();   // SpeedButton4
  void PublishSceneClick();  // SpeedButton3
  // The Publish Scene command; true when the folder was published.
  bool PublishSceneWithDialog();
  void OpenSceneClick();  // SpeedButton2
  void SaveSceneClick();  // SpeedButton6
  // Opens a scene file chosen elsewhere (dropped on the editor), after the save question.
  void OpenSceneFile(const QString& path);

 private:
  PublisherState& state_;
  StatusChannels& status_;
  QWidget* window_;
  std::unique_ptr<SceneFilesHost> host_;
};

}  // namespace zorb3d
