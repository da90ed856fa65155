/*
 * Waits a fixed time in short passes that run pending events but hold back user input; GuiPause
 * waits only while enabled.
 */
#include "GuiPause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

namespace zorb3d {

void PausePainting(int milliseconds, QWidget* above) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    if (above) above->raise();
    QThread::msleep(5);
  }
}

void GuiPause::Pause(int milliseconds) {
  if (enabled_) PausePainting(milliseconds);
}

}  // namespace zorb3d
