#include <gtest/gtest.h>

#include "InstanceProbe.h"
#include "SingleInstance.h"
#include "TempDir.h"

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
  }
  EXPECT_FALSE(PublisherIsRunning());
  SingleInstance third;  // after the first ended, and over its stale socket file
  EXPECT_TRUE(third.Claim());
}
