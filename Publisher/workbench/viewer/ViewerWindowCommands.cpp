/*
 * Provides two window-level commands as free functions. TakeSnapShot captures the view, asks for a
 * BMP name and writes the image, reporting failure through StatusChannels or a message box.
 * ToggleFullScreen flips the frameless flag and shows the window maximised.
 */
#include "ViewerWindowCommands.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QWidget>

#include "StatusChannels.h"

namespace zorb3d {

namespace {

// Gives tr the context "ViewerWindowCommands" for these free functions.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(ViewerWindowCommands)
};

}  // namespace

void TakeSnapShot(QWidget* viewer, QWidget* dialogParent, StatusChannels* status) {
  // The view is grabbed before the dialog opens, so the dialog cannot appear in the image.
  const QImage capture = viewer->grab().toImage().convertToFormat(QImage::Format_RGB888);
  QFileDialog dialog(dialogParent, Texts::tr("Save Snap Shot Frame"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(Texts::tr("Snap Shot (*.bmp)"));
  dialog.setDefaultSuffix(QStringLiteral("bmp"));
  dialog.selectFile(QStringLiteral("*.bmp"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().constFirst();
  // A name still holding the wildcard of the suggested "*.bmp" names no file.
  if (QFileInfo(path).fileName().contains(u'*') || QFileInfo(path).fileName().contains(u'?')) return;
  if (capture.save(path, "BMP")) return;
  const QString failure = Texts::tr("Unable to Save Snap Shot");
  if (status)
    status->ShowError(failure);
  else
    QMessageBox::critical(dialogParent, QString(), failure);
}

bool ToggleFullScreen(QWidget* window) {
  const bool borderless = window->windowFlags().testFlag(Qt::FramelessWindowHint);
  // Changing window flags hides the window, so it is shown maximised again afterwards.
  window->showNormal();
  window->setWindowFlag(Qt::FramelessWindowHint, !borderless);
  window->showMaximized();
  // Returns the new state, which is the opposite of the flag read on entry.
  return !borderless;
}

}  // namespace zorb3d
