#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <thread>

#include "InstanceProbe.h"
#include "SingleInstance.h"
#include "TempDir.h"
#include "WaitUntil.h"

using namespace zorb3d;

TEST(SingleInstance, SecondClaimIsRefusedWhileTheFirstRuns) {
  zorb3d::testing::TempDir runtime;
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  {
    SingleInstance first;
    ASSERT_TRUE(first.Claim());
    EXPECT_TRUE(PublisherIsRunning());
    SingleInstance second;
    EXPECT_FALSE(second.Claim());
    // Between a probe and a listen the socket may be missing: the lock still decides.
    QFile::remove(PublisherSocketName());
    SingleInstance third;
    EXPECT_FALSE(third.Claim());
    EXPECT_TRUE(PublisherIsRunning());
  }
  EXPECT_FALSE(PublisherIsRunning());
  SingleInstance fourth;  // after the first ended, and over its stale socket file
  EXPECT_TRUE(fourth.Claim());
}

TEST(SingleInstance, AnotherCopyAsksTheRunningOneToComeForward) {
  zorb3d::testing::TempDir runtime;
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  EXPECT_FALSE(SingleInstance::AskRunningToComeForward());  // nobody runs
  SingleInstance running;
  ASSERT_TRUE(running.Claim());
  QSignalSpy forward(&running, &SingleInstance::ComeForwardRequested);
  std::thread second([] { SingleInstance::AskRunningToComeForward(); });
  EXPECT_TRUE(zorb3d::testing::WaitUntil([&forward] { return forward.count() == 1; }, 5000));
  second.join();
  EXPECT_TRUE(PublisherIsRunning());  // a probe is not a request
  QCoreApplication::processEvents();
  EXPECT_EQ(forward.count(), 1);
}
