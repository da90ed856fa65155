/*
 * Wires the main window's Import Model command to the import pipeline. The constructor packs the
 * window's state, status, ports, page generator and two callbacks into one ImportHost. Both the
 * file dialog path and a direct Import call end in DispatchImport on that host.
 */
#include "ImportController.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

#include "ModelFormats.h"
#include "Workspace.h"
#include "gwsOptionsTabZ3D.h"

namespace zorb3d {

ImportController::ImportController(PublisherState& state, StatusChannels& status, Pauses& pauses, ViewerPort& viewer,
                                   EditorPort& editor, TgwsOptionsTabFrame& converterTab, QWidget* window)
    : QObject(window), state_(state), status_(status), window_(window) {
  // The converter tab is captured by reference, so the switch text is built from the tab's
  // controls when the pipeline asks for it, and the tab must outlive this controller.
  host_ = std::make_unique<ImportHost>(ImportHost{
      state, status, viewer, editor, pages_, [&converterTab] { return converterTab.BuildConverterSwitches(); },
      [window](const QString& caption) { window->setWindowTitle(caption); }, pauses});
}

ImportController::~ImportController() = default;

void ImportController::ImportModelClick() {
  // A running operation shows its hint here instead of opening a dialog whose choice could not be
  // used.
  if (state_.busy.Busy()) {
    status_.SetStatusBar(state_.busy.Hint());
    return;
  }
  if (!CheckDependencies(state_.paths, status_)) return;
  QFileDialog dialog(window_, tr("Import 3D Model"));
  dialog.setObjectName(QStringLiteral("ImportModelDialog"));
  dialog.setNameFilter(tr("3D Content File Formats") + QStringLiteral(" (") + OfferedNamePatterns().join(u' ') + u')');
  dialog.setDefaultSuffix(QStringLiteral("dae"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setSizeGripEnabled(true);
  if (!state_.runtime.ModelPath.isEmpty()) dialog.setDirectory(QFileInfo(state_.runtime.ModelPath).absolutePath());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // Paints the window at once, so the area under the closed dialog is redrawn before the import
  // starts.
  window_->repaint();
  Import(dialog.selectedFiles().front());
}

bool ImportController::Import(const QString& path) { return DispatchImport(*host_, path); }

}  // namespace zorb3d
