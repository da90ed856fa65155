#pragma once
// The status channels on the main window's widgets.
#include <QPointer>

#include "GuiPause.h"
#include "StatusChannels.h"

class QLabel;
class QProgressBar;
class QWidget;

namespace zorb3d {

// The application title shown on message boxes and by the task bar.
inline constexpr const char* kApplicationTitle = "ZORB 3D";

class AlertWindow;
class StatusBox;

struct StatusWidgets {
  StatusBox* statusBox = nullptr;
  QLabel* statusLabel = nullptr;
  QProgressBar* progressBar = nullptr;
  QWidget* progressNeighbour = nullptr;  // repainted with the bar (the workbench's page control)
  QWidget* owner = nullptr;              // owner of dialogs and message boxes
};

class GuiStatusChannels : public StatusChannels {
 public:
  explicit GuiStatusChannels(StatusWidgets widgets);
  ~GuiStatusChannels() override;

  void ReportStatus(const QString& text, bool clear, bool bold, Rgb colour) override;
  void SetStatusBar(const QString& text) override;
  void ShowSystemError(int code) override;
  void SetProgress(int position, int maximum, int style) override;
  ChoiceAnswer AskChoice(const ChoiceRequest& request) override;
  void ShowInfoText(int kind) override;
  void ShowMessage(const QString& text) override;
  void ShowError(const QString& text) override;
  void ShowInformation(const QString& text) override;

  // The window's fixed pauses, shared with every operation it runs.
  Pauses& WindowPauses() { return pause_; }
  // Off in tests that count time.
  void SetPausesEnabled(bool enabled) { pause_.SetEnabled(enabled); }
  AlertWindow* Alert();

 private:
  StatusWidgets w_;
  QPointer<AlertWindow> alert_;
  GuiPause pause_;
};

// Shows the system's text for an errno-style code in a plain message box; nothing when there is none.
void ShowSystemErrorBox(int code, QWidget* owner);

}  // namespace zorb3d
