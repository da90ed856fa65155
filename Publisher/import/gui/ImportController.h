#pragma once
// The "Import Model" command of the main window: the file dialog, one import at a time, and
// the pipeline run with the window's ports and pauses.
#include "ImportPipeline.h"
#include "gwsResourceManagerZ3D.h"

#include <QObject>
#include <memory>

class QWidget;

namespace zorb3d {

class TgwsOptionsTabFrame;

class ImportController : public QObject {
  Q_OBJECT
 public:
  ImportController(PublisherState& state, StatusChannels& status, ViewerPort& viewer, EditorPort& editor,
                   TgwsOptionsTabFrame& converterTab, QWidget* window);
  ~ImportController() override;

  // Checks the dependencies, asks for a model and imports it.
  void ImportModelClick();
  // Imports one model (a button or a dropped file); ignored while an import runs.
  bool Import(const QString& path);
  bool Busy() const { return busy_; }
  ScenePageGenerator& Pages() { return pages_; }

 signals:
  void BusyChanged(bool busy);

 private:
  PublisherState& state_;
  StatusChannels& status_;
  QWidget* window_;
  ScenePageGenerator pages_;
  std::unique_ptr<ImportHost> host_;
  bool busy_ = false;
};

}  // namespace zorb3d
