/*
 * Holds the error being reported, a bounded FIFO of distinct waiting errors, and the last finished
 * report. Next yields nothing until FinishReport has ended the current one.
 */
#include "ScriptErrorQueue.h"

namespace zorb3d {

bool ScriptErrorQueue::Same(const ScriptError& a, const ScriptError& b) {
  return a.Message == b.Message && a.FilePath == b.FilePath && a.Line == b.Line;
}

ScriptErrorQueue::Arrival ScriptErrorQueue::Arrive(const ScriptError& error) {
  if (current_) {
    if (Same(current_->error, error)) {
      ++current_->repeats;
      return Arrival::Repeat;
    }
    for (Waiting& waiting : waiting_) {
      if (Same(waiting.error, error)) {
        ++waiting.repeats;
        return Arrival::Repeat;
      }
    }
    // Repeats are matched before the cap is checked. With 16 distinct errors waiting, a new
    // distinct one is dropped, but a repeat of any waiting error is still counted.
    if (int(waiting_.size()) >= kMaxWaiting) {
      ++dropped_;
      return Arrival::Dropped;
    }
    waiting_.push_back({error, 0});
    return Arrival::Waits;
  }
  // With nothing being reported, a repeat of the last report within 2000 ms counts and restarts
  // the timer, so errors every second stay counted indefinitely.
  if (last_ && Same(*last_, error) && sinceLast_.isValid() && sinceLast_.elapsed() < kRepeatWindowMs) {
    ++repeatsAfter_;
    sinceLast_.restart();
    return Arrival::Repeat;
  }
  current_ = Waiting{error, 0};
  repeatsAfter_ = 0;
  return Arrival::Report;
}

int ScriptErrorQueue::FinishReport() {
  if (!current_) return 0;
  const int repeats = current_->repeats;
  last_ = current_->error;
  current_.reset();
  sinceLast_.start();
  return repeats;
}

std::optional<ScriptError> ScriptErrorQueue::Next() {
  if (current_ || waiting_.empty()) return std::nullopt;
  current_ = waiting_.front();
  waiting_.pop_front();
  repeatsAfter_ = 0;
  return current_->error;
}

int ScriptErrorQueue::TakeDropped() {
  const int dropped = dropped_;
  dropped_ = 0;
  return dropped;
}

}  // namespace zorb3d
