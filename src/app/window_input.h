#pragma once
// Hands the window's events to the engine's input layer.

#include "engine/platform/input_event.h"

namespace eng {
class InputSystem;
}

namespace app {

class WindowInput {
 public:
  explicit WindowInput(eng::InputSystem& input) : input_(input) {}
  // Returns false once the player asked to quit.
  bool apply(const eng::InputEvents& events);
  // F4 this frame: show or hide the debug view.
  bool debugViewToggled() const { return debugToggle_; }

 private:
  void applyOne(const eng::InputEvent& event);
  int fingerSlot(long long finger, bool lifting);

  eng::InputSystem& input_;
  bool rightTriggerHeld_ = false;
  long long fingers_[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  bool quit_ = false;
  bool debugToggle_ = false;
};

}  // namespace app
