#pragma once
// Script errors on their way to the status box. A report writes its lines with a pause before
// each, and errors that arrive meanwhile wait here: repeats of an error (same message, file and
// line) that waits or is being reported are counted instead of queued, as are repeats of the
// error just reported while they keep coming, and at most kMaxWaiting distinct errors wait.
// A page whose timer fails again and again thus gives one report and a count, not a flood.
#include <QElapsedTimer>
#include <deque>
#include <optional>

#include "ScriptErrors.h"

namespace zorb3d {

class ScriptErrorQueue {
 public:
  static constexpr int kMaxWaiting = 16;
  // Repeats of the error last reported that arrive within this time of each other are counted.
  static constexpr int kRepeatWindowMs = 2000;

  enum class Arrival {
    Report,  // nothing is being reported: report this error now
    Waits,   // it waits for the report in progress
    Repeat,  // a repeat, counted
    Dropped  // too many errors wait; it is counted as dropped
  };

  Arrival Arrive(const ScriptError& error);
  // Ends the report in progress; the number of repeats that came during it.
  int FinishReport();
  // The next waiting error, which becomes the one being reported.
  std::optional<ScriptError> Next();
  // Repeats of the last reported error since its report ended.
  int RepeatsAfterReport() const { return repeatsAfter_; }
  // Errors dropped because too many were waiting; reading resets the count.
  int TakeDropped();

 private:
  struct Waiting {
    ScriptError error;
    int repeats = 0;
  };
  static bool Same(const ScriptError& a, const ScriptError& b);

  std::optional<Waiting> current_;  // being reported
  std::deque<Waiting> waiting_;
  std::optional<ScriptError> last_;  // the last one reported
  QElapsedTimer sinceLast_;
  int repeatsAfter_ = 0;
  int dropped_ = 0;
};

}  // namespace zorb3d
