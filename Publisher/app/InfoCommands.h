#pragma once
// The Info buttons of the File/Info tab beside Documents: Diagnostics (the viewer engine's
// graphics report), ZORB 3D Online (the product's home page) and Check For Updates (Brevlo).
#include <QObject>

#include "PublisherState.h"

class QWidget;

namespace zorb3d {

class StatusChannels;

class InfoCommands : public QObject {
  Q_OBJECT
 public:
  InfoCommands(const WorkspacePaths& paths, StatusChannels& status, QWidget* window);

  void DiagnosticsClick();      // SpeedButton8
  void OnlineClick();           // SpeedButton9
  void CheckForUpdatesClick();  // SpeedButton10

  // The graphics report window, once Diagnostics has shown it.
  QWidget* DiagnosticsWindow() const { return diagnostics_; }

 private:
  const WorkspacePaths& paths_;
  StatusChannels& status_;
  QWidget* window_;
  QWidget* diagnostics_ = nullptr;
};

// The update checker's program file beside the publisher.
QString UpdateCheckerPath(const WorkspacePaths& paths);

}  // namespace zorb3d
