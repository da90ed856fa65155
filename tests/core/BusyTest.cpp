/*
 * BusyState lets one BusyGuard hold it at a time, keeps the holder's hint, reports each change
 * between free and busy, and is freed when the holding guard is destroyed, even by an exception.
 */
#include <gtest/gtest.h>

#include <QList>
#include <stdexcept>

#include "Busy.h"

using namespace zorb3d;

TEST(Busy, OneOperationAtATimeAndTheStateIsFreedHoweverItEnds) {
  BusyState state;
  QList<bool> changes;
  state.OnChange([&](bool busy) { changes << busy; });
  {
    const BusyGuard first(state, "wait for the first");
    EXPECT_TRUE(first.Held());
    EXPECT_TRUE(state.Busy());
    const BusyGuard second(state, "wait for the second");
    EXPECT_FALSE(second.Held());
    EXPECT_EQ(state.Hint(), "wait for the first");
  }
  EXPECT_FALSE(state.Busy());
  EXPECT_EQ(changes, (QList<bool>{true, false}));

  try {
    const BusyGuard failing(state, "failing");
    throw std::runtime_error("the operation failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(state.Busy());
  EXPECT_TRUE(BusyGuard(state, "again").Held());
}
