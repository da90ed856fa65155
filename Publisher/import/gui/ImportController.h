#pragma once
// The "Import Model" command of the main window: the file dialog and the pipeline run with the
// window's ports and pauses. One import at a time: the pipeline takes the publisher's busy state.
#include <QObject>
#include <memory>

#include "ImportPipeline.h"
#include "gwsResourceManagerZ3D.h"

class QWidget;

namespace zorb3d {

class TgwsOptionsTabFrame;

class ImportController : public QObject {
  Q_OBJECT
 public:
  ImportController(PublisherState& state, StatusChannels& status, Pauses& pauses, ViewerPort& viewer,
                   EditorPort& editor, TgwsOptionsTabFrame& converterTab, QWidget* window);
  ~ImportController() override;

  // Checks the dependencies, asks for a model and imports it.
  void ImportModelClick();
  // Imports one model (a button or a dropped file); refused while another operation runs.
  bool Import(const QString& path);
  ScenePageGenerator& Pages() { return pages_; }

 private:
  PublisherState& state_;
  StatusChannels& status_;
  QWidget* window_;
  ScenePageGenerator pages_;
  std::unique_ptr<ImportHost> host_;
};

}  // namespace zorb3d
