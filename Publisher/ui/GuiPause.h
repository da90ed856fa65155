#pragma once
// The windows' fixed pauses: the windows keep painting while user input waits.
#include "Pauses.h"

class QWidget;

namespace zorb3d {

// Waits while the windows keep painting (user input waits); keeps `above` over the others.
void PausePainting(int milliseconds, QWidget* above = nullptr);

class GuiPause : public Pauses {
 public:
  void Pause(int milliseconds) override;
  // Off in tests that count time.
  void SetEnabled(bool enabled) { enabled_ = enabled; }

 private:
  bool enabled_ = true;
};

}  // namespace zorb3d
