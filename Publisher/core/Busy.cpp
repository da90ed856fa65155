/*
 * Sets the busy flag and hint and tells every listener; a guard takes only a free state and frees
 * it when destroyed.
 */
#include "Busy.h"

namespace zorb3d {

void BusyState::Set(bool busy, const QString& hint) {
  busy_ = busy;
  hint_ = hint;
  for (const auto& listener : listeners_) listener(busy);
}

BusyGuard::BusyGuard(BusyState& state, const QString& hint) : state_(state), held_(!state.Busy()) {
  if (held_) state_.Set(true, hint);
}

BusyGuard::~BusyGuard() {
  if (held_) state_.Set(false, QString());
}

}  // namespace zorb3d
