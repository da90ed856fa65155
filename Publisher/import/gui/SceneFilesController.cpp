/*
 * Runs the File panel's scene commands. Each click method checks the runtime state, shows a Qt
 * file dialog, and hands the chosen path to a core operation (ExportModel, PublishScene,
 * OpenScene, SaveSceneCommand). All of them work over the one SceneFilesHost built in the
 * constructor. Chosen turns a cancelled dialog into an empty string, which each caller treats as
 * doing nothing.
 */
#include "SceneFilesController.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QWidget>

#include "FileNames.h"
#include "StatusChannels.h"

namespace zorb3d {
namespace {

// The first chosen file of an accepted dialog; empty when it was cancelled.
QString Chosen(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

// Choosing the file type rewrites the extension of the name typed so far.
void RewriteTypedExtensionOnTypeChange(QFileDialog& dialog, const QString& suffix) {
  // The lambda holds the dialog by reference; the dialog is also the connection's context, so the
  // connection ends when the dialog is destroyed. When no child named fileNameEdit exists, or the
  // field is blank, the text is left unchanged.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, suffix] {
    auto* typed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (typed && !typed->text().trimmed().isEmpty()) typed->setText(ReplaceExtension(typed->text(), suffix));
  });
}

}  // namespace

SceneFilesController::SceneFilesController(PublisherState& state, StatusChannels& status, ViewerPort& viewer,
                                           EditorPort& editor, QWidget* window)
    : QObject(window), state_(state), status_(status), window_(window) {
  // The title callback keeps the window pointer; the controller is a QObject child of that window,
  // so it goes away together with the window.
  host_ = std::make_unique<SceneFilesHost>(SceneFilesHost{
      state, status, viewer, editor, [window](const QString& caption) { window->setWindowTitle(caption); }, {}});
}

SceneFilesController::~SceneFilesController() = default;

void SceneFilesController::ExportModelClick() {
  // Export needs an imported model; an opened scene alone is not enough.
  if (!state_.runtime.ModelImported) {
    status_.SetStatusBar(tr("Nothing to Export. No 3D Model File was Imported"));
    return;
  }
  QFileDialog dialog(window_, tr("Export 3D Model"));
  dialog.setObjectName(QStringLiteral("ExportModelDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(tr("TGZ (o3dtgz)") + QStringLiteral(" (*.o3dtgz)"));
  dialog.setDefaultSuffix(QStringLiteral("o3dtgz"));
  // Switching the filter gives the typed name kPackageExtension.
  RewriteTypedExtensionOnTypeChange(dialog, kPackageExtension);
  const QString target = Chosen(dialog);
  if (!target.isEmpty()) ExportModel(*host_, target);
}

void SceneFilesController::PublishSceneClick() { PublishSceneWithDialog(); }

bool SceneFilesController::PublishSceneWithDialog() {
  if (!state_.runtime.ModelImported) {
    status_.SetStatusBar(tr("Nothing to Publish. No 3D Model Data Imported"));
    return false;
  }
  QFileDialog dialog(window_, tr("Publish Scene"));
  dialog.setObjectName(QStringLiteral("PublishSceneDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(tr("O3D Package (o3d)") + QStringLiteral(" (*.o3d)"));
  const QString chosen = Chosen(dialog);
  // A cancelled dialog returns false without calling PublishScene; otherwise the result is
  // PublishScene's.
  return !chosen.isEmpty() && PublishScene(*host_, chosen);
}

void SceneFilesController::OpenSceneClick() {
  // The save offer's action is the Publish Scene command with its own dialog; the open dialog
  // follows it.
  ConfirmSaveBeforeOpen(*host_, [this] { PublishSceneClick(); });
  QFileDialog dialog(window_, tr("Open Scene"));
  dialog.setObjectName(QStringLiteral("OpenSceneDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(tr("HTML (html,htm)") + QStringLiteral(" (*.html *.htm)"));
  dialog.setDefaultSuffix(QStringLiteral("html"));
  const QString path = Chosen(dialog);
  if (!path.isEmpty()) OpenScene(*host_, path);
}

void SceneFilesController::SaveSceneClick() { SaveSceneCommand(*host_); }

void SceneFilesController::OpenSceneFile(const QString& path) {
  // Same save offer as OpenSceneClick, but the path is already known, so no dialog is shown.
  ConfirmSaveBeforeOpen(*host_, [this] { PublishSceneClick(); });
  OpenScene(*host_, path);
}

}  // namespace zorb3d
