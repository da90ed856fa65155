#pragma once
// One long operation at a time (import; later open, save, publish, minify). Each takes the busy
// state with a BusyGuard; while it is held the window disables the commands that would start
// another operation and refuses to close.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace zorb3d {

class BusyState {
 public:
  bool Busy() const { return busy_; }
  // The status-bar hint while it runs ("Please wait until the import has finished").
  const QString& Hint() const { return hint_; }
  // Called with true when an operation starts and with false when it ends.
  void OnChange(std::function<void(bool busy)> listener) { listeners_.push_back(std::move(listener)); }

 private:
  friend class BusyGuard;
  void Set(bool busy, const QString& hint);

  bool busy_ = false;
  QString hint_;
  std::vector<std::function<void(bool)>> listeners_;
};

// Holds the busy state from its construction to its end, whatever way the operation ends.
// Held() is false, and nothing is taken, when another operation already runs.
class BusyGuard {
 public:
  BusyGuard(BusyState& state, const QString& hint);
  ~BusyGuard();
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

  bool Held() const { return held_; }

 private:
  BusyState& state_;
  bool held_;
};

// The one way a command starts: it runs holding the busy state; when another operation already
// runs, the status bar shows what it waits for and the command does nothing (returns false).
template <typename Status, typename Operation>
bool RunAlone(BusyState& state, Status& status, const QString& hint, Operation&& operation) {
  const BusyGuard busy(state, hint);
  if (!busy.Held()) {
    status.SetStatusBar(state.Hint());
    return false;
  }
  std::forward<Operation>(operation)();
  return true;
}

}  // namespace zorb3d
