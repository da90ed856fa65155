#pragma once
// Lets events run until `done` holds or `timeoutMs` passed; true when it holds. (Qt's QTRY_*
// macros report through QtTest, which a GoogleTest program does not run, so they never fail.)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

namespace zorb3d::testing {

inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

}  // namespace zorb3d::testing
