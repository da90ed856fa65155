/*
 * Tests how ScriptErrorQueue sorts each arriving script error. The first error is reported at
 * once. An equal error is counted as a repeat, where equal means the same line and message,
 * whatever the column. Other distinct errors wait, up to kMaxWaiting, and past that they are
 * dropped. FinishReport returns the repeats counted for the reported error, and Next moves the
 * queue on to the next waiting error.
 */
#include <gtest/gtest.h>

#include "ScriptErrorQueue.h"

using namespace zorb3d;
using Arrival = ScriptErrorQueue::Arrival;

namespace {

// Builds an error in one fixed file and type, with only message, line and column varying, so the
// tests can show which of these make two errors distinct.
ScriptError Error(const char* message, const char* line = "3", const char* column = "1") {
  return {"/ws/o3d/temp.html", line, column, "TypeError", message};
}

}  // namespace

TEST(ScriptErrorQueue, DistinctErrorsWaitRepeatsAreCounted) {
  ScriptErrorQueue queue;
  EXPECT_EQ(queue.Arrive(Error("a")), Arrival::Report);
  EXPECT_EQ(queue.Arrive(Error("a", "3", "9")), Arrival::Repeat);  // another column, same error
  EXPECT_EQ(queue.Arrive(Error("b")), Arrival::Waits);
  EXPECT_EQ(queue.Arrive(Error("b")), Arrival::Repeat);
  EXPECT_EQ(queue.Arrive(Error("a", "4")), Arrival::Waits);  // another line
  // The column-9 copy of "a" arrived while "a" was reported, so FinishReport returns 1. The repeat
  // of "b" is kept with "b" while it waits.
  EXPECT_EQ(queue.FinishReport(), 1);

  const std::optional<ScriptError> b = queue.Next();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Message, "b");
  EXPECT_EQ(queue.Arrive(Error("b")), Arrival::Repeat);
  EXPECT_EQ(queue.FinishReport(), 2);  // one while waiting, one while reported
  ASSERT_TRUE(queue.Next());
  EXPECT_EQ(queue.FinishReport(), 0);
  EXPECT_FALSE(queue.Next());

  // The error just reported, again and again: counted, not reported anew.
  for (int i = 1; i <= 50; ++i) {
    // After the queue has run empty, the error reported last still matches new arrivals, so each
    // copy is a Repeat and RepeatsAfterReport counts 1, 2, ... up to 50.
    EXPECT_EQ(queue.Arrive(Error("a", "4")), Arrival::Repeat);
    EXPECT_EQ(queue.RepeatsAfterReport(), i);
  }
  EXPECT_EQ(queue.Arrive(Error("c")), Arrival::Report);  // another error is reported at once
}

TEST(ScriptErrorQueue, AtMostSoManyDistinctErrorsWait) {
  ScriptErrorQueue queue;
  ASSERT_EQ(queue.Arrive(Error("first")), Arrival::Report);
  // Each waiting error gets its own line number 0, 1, ..., so none repeats another and all
  // kMaxWaiting of them wait.
  for (int i = 0; i < ScriptErrorQueue::kMaxWaiting; ++i)
    EXPECT_EQ(queue.Arrive(Error("waits", QByteArray::number(i).constData())), Arrival::Waits);
  EXPECT_EQ(queue.Arrive(Error("one too many")), Arrival::Dropped);
  EXPECT_EQ(queue.Arrive(Error("two too many")), Arrival::Dropped);
  // TakeDropped returns the number dropped so far and resets it, as the second call returning 0
  // shows.
  EXPECT_EQ(queue.TakeDropped(), 2);
  EXPECT_EQ(queue.TakeDropped(), 0);
  // Ends the report of "first" so that Next can hand out the waiting errors. Dropped errors never
  // return, so exactly kMaxWaiting are reported.
  queue.FinishReport();
  int reported = 0;
  while (queue.Next()) {
    queue.FinishReport();
    ++reported;
  }
  EXPECT_EQ(reported, ScriptErrorQueue::kMaxWaiting);
}
