/*
 * Runs the three Info commands. Diagnostics asks first, then shows the web engine's graphics
 * report in a separate window that is built once and reused. Online opens the product web address
 * with the desktop's handler. Check For Updates starts the update checker from the program folder.
 * Failures go to the status channels as error boxes.
 */
#include "InfoCommands.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWebEngineView>
#include <cerrno>

#include "Platform.h"
#include "ProductInfo.h"
#include "StatusChannels.h"

namespace zorb3d {
namespace {

constexpr QSize kDiagnosticsSize{900, 700};
constexpr char kGraphicsReport[] = "chrome://gpu";

}  // namespace

// ProgramDir is joined without adding a separator, so it must already end with one.
QString UpdateCheckerPath(const WorkspacePaths& paths) { return paths.ProgramDir + QStringLiteral("Brevlo"); }

InfoCommands::InfoCommands(const WorkspacePaths& paths, StatusChannels& status, QWidget* window)
    : QObject(window), paths_(paths), status_(status), window_(window) {}

void InfoCommands::DiagnosticsClick() {
  const ChoiceAnswer answer = status_.AskChoice({tr("Confirm Diagnostics Test"), tr("Proceed"), tr("Do Not Proceed"),
                                                 tr("Perform graphics diagnostics test?"),
                                                 tr("This may take a moment to complete"), QString()});
  // Any answer but the first choice, "Proceed", leaves without opening anything.
  if (answer.choice != Choice::First) return;
  try {
    // The view is created on the first use only; because WA_DeleteOnClose is off, closing it just
    // hides it, so diagnostics_ stays valid for the next click and for the main window's close.
    if (!diagnostics_) {
      auto* view = new QWebEngineView(window_);
      view->setWindowFlag(Qt::Window);
      view->setAttribute(Qt::WA_DeleteOnClose, false);
      view->setObjectName(QStringLiteral("DiagnosticsWindow"));
      view->setWindowTitle(tr("Diagnostics"));
      view->resize(kDiagnosticsSize);
      view->setUrl(QUrl(QString::fromLatin1(kGraphicsReport)));
      diagnostics_ = view;
    }
    diagnostics_->show();
    diagnostics_->raise();
    diagnostics_->activateWindow();
  } catch (const std::exception&) {
    status_.ShowError(tr("Diagnostics Panel Could Not Be Opened"));
  }
}

void InfoCommands::OnlineClick() {
  // openUrl reports only success or failure, so a failure is shown as the system error ENOENT.
  if (!QDesktopServices::openUrl(QUrl(QString::fromLatin1(kProductWebAddress)))) status_.ShowSystemError(ENOENT);
}

void InfoCommands::CheckForUpdatesClick() {
  try {
    // A nonzero code from StartProgram is a failure and is shown as a system error; zero means the
    // checker started.
    if (const int code = StartProgram(UpdateCheckerPath(paths_), {})) status_.ShowSystemError(code);
  } catch (const std::exception&) {
    status_.ShowError(tr("Update Check Could Not Be Started"));
  }
}

}  // namespace zorb3d
