#pragma once
// Fixed pauses that only let the user see progress (before each status line, after a page
// switch, while a hint shows). The GUI waits while its windows keep painting; the command line
// and the tests do not wait.
namespace zorb3d {

class Pauses {
 public:
  virtual ~Pauses() = default;
  virtual void Pause(int milliseconds) = 0;
};

class NoPauses : public Pauses {
 public:
  void Pause(int) override {}
};

}  // namespace zorb3d
