/*
 * Starts the built program twice as separate processes that share one temporary home and runtime
 * folder. The first must come up and hold the single-instance claim, as this test process sees
 * through PublisherIsRunning. The second must then say on standard error that a copy already runs,
 * while the first keeps running. Both processes are killed and reaped at the end so none outlive
 * the test.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>

#include "InstanceProbe.h"
#include "TempDir.h"

using zorb3d::testing::TempDir;

namespace {

QProcessEnvironment Environment(const TempDir& home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home.path());
  env.insert("XDG_RUNTIME_DIR", home.path());
  env.insert("QT_QPA_PLATFORM", "offscreen");
  return env;
}

}  // namespace

TEST(StartupProcess, FirstCopyRunsASecondIsRefused) {
  TempDir home;
  // The test process looks in the same runtime folder as the children, so PublisherIsRunning
  // probes the socket that the first copy makes.
  qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());

  QProcess first;
  first.setProcessEnvironment(Environment(home));
  first.start(ZORB3D_PROGRAM, {});
  ASSERT_TRUE(first.waitForStarted());
  bool running = false;
  // Polls up to 300 times at 100 ms each, about 30 s, because start-up takes a while and the claim
  // happens some time after the process starts.
  for (int i = 0; i < 300 && !running; ++i) {
    QTest::qWait(100);
    running = zorb3d::PublisherIsRunning();
  }
  EXPECT_TRUE(running);

  QProcess second;
  second.setProcessEnvironment(Environment(home));
  second.start(ZORB3D_PROGRAM, {});
  ASSERT_TRUE(second.waitForStarted());
  QByteArray said;
  // Collects standard error until a whole line has arrived, giving up after about 30 s.
  for (int i = 0; i < 300 && !said.contains('\n'); ++i) {
    second.waitForReadyRead(100);
    said += second.readAllStandardError();
  }
  EXPECT_TRUE(said.contains("zorb 3D is Already Running")) << said.toStdString();
  EXPECT_EQ(first.state(), QProcess::Running);

  second.kill();
  first.kill();
  second.waitForFinished();
  first.waitForFinished();
}
