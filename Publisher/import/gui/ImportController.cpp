#include "ImportController.h"

#include "RibbonPanel.h"
#include "Workspace.h"
#include "gwsOptionsTabZ3D.h"

#include <QApplication>
#include <QFileDialog>
#include <QWidget>

namespace zorb3d {

ImportController::ImportController(PublisherState& state, StatusChannels& status, ViewerPort& viewer,
                                   EditorPort& editor, TgwsOptionsTabFrame& converterTab, QWidget* window)
    : QObject(window), state_(state), status_(status), window_(window) {
  host_ = std::make_unique<ImportHost>(ImportHost{
      state, status, viewer, editor, pages_, [&converterTab] { return converterTab.BuildConverterSwitches(); },
      [window](const QString& caption) { window->setWindowTitle(caption); }, [](int milliseconds) { PausePainting(milliseconds); }});
}

ImportController::~ImportController() = default;

void ImportController::ImportModelClick() {
  if (busy_ || !CheckDependencies(state_.paths, status_)) return;
  QFileDialog dialog(window_, QStringLiteral("Import 3D Model"));
  dialog.setObjectName(QStringLiteral("ImportModelDialog"));
  dialog.setNameFilter(QStringLiteral("3D Content File Formats (*.dae *.o3dtgz *.stl *.obj *.ply "
                                      "*.DAE *.O3DTGZ *.STL *.OBJ *.PLY)"));
  dialog.setDefaultSuffix(QStringLiteral("dae"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setSizeGripEnabled(true);
  if (!state_.runtime.ModelPath.isEmpty()) dialog.setDirectory(QFileInfo(state_.runtime.ModelPath).absolutePath());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  window_->repaint();
  Import(dialog.selectedFiles().front());
}

bool ImportController::Import(const QString& path) {
  if (busy_) return false;
  busy_ = true;
  emit BusyChanged(true);
  const bool imported = DispatchImport(*host_, path);
  busy_ = false;
  emit BusyChanged(false);
  return imported;
}

}  // namespace zorb3d
