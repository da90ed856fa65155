// The publisher's entry: refuses a second copy, shows the splash window while the main window
// is created, then runs the message loop.
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>

#include "GuiStatusChannels.h"
#include "Pictures.h"
#include "SingleInstance.h"
#include "gwsMainFormZ3D.h"
#include "ssfSplashScreenFormZ3D.h"

namespace {

// Q_DECLARE_TR_FUNCTIONS gives this struct a static tr() whose translation context is "main", so
// the entry's messages can be translated without a QObject.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(main)
};

// The viewer draws with WebGL on machines without a GPU too; as root Chromium needs no sandbox.
void PrepareViewerEngine() {
  // Each flag is added only when it is missing, so flags already set in the environment are kept
  // and never doubled. The variable and the shared-context attribute must both be set before
  // QApplication is built, because the web engine reads them at start-up.
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  if (!flags.contains("--ignore-gpu-blocklist")) flags += " --ignore-gpu-blocklist";
  // An effective user id of 0 means the process runs as root.
  if (geteuid() == 0 && !flags.contains("--no-sandbox")) flags += " --no-sandbox";
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

}  // namespace

int main(int argc, char** argv) {
  PrepareViewerEngine();
  QApplication app(argc, argv);

  zorb3d::SingleInstance instance;
  // When another copy holds the instance, that copy is asked to come forward, and this one reports
  // on standard error and in a box, then exits with 0.
  if (!instance.Claim()) {
    zorb3d::SingleInstance::AskRunningToComeForward();
    const QString running = Texts::tr("zorb 3D is Already Running");
    std::fputs((running + u'\n').toLocal8Bit().constData(), stderr);
    QMessageBox box(QMessageBox::Information, QString::fromLatin1(zorb3d::kApplicationTitle), running, QMessageBox::Ok);
    box.exec();
    return 0;
  }

  auto* splash = new zorb3d::TssfSplashScreenForm;
  splash->show();
  splash->raise();
  // Processing events and repainting now draws the splash before the main window's creation keeps
  // the thread busy.
  app.processEvents();
  splash->repaint();
  QApplication::setApplicationName(QString::fromLatin1(zorb3d::kApplicationTitle));
  QApplication::setWindowIcon(QIcon(zorb3d::pictures::Logo(64)));

  // The main form is centred only after RunCreationSteps, once its size is known.
  zorb3d::TgwsMainForm mainForm(splash);
  mainForm.RunCreationSteps(zorb3d::SystemEnvironment());
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    mainForm.move(screen->availableGeometry().center() - mainForm.rect().center());
  mainForm.show();
  // The minimised bit is cleared and the other state bits are kept. Passing &mainForm as the
  // context drops the connection when the form is destroyed.
  QObject::connect(&instance, &zorb3d::SingleInstance::ComeForwardRequested, &mainForm, [&mainForm] {
    mainForm.setWindowState((mainForm.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    mainForm.show();
    mainForm.raise();
    mainForm.activateWindow();
  });
  return app.exec();
}
