#pragma once
// Hands the window's events to the engine's input layer.

#include "app/input_script.h"
#include "engine/platform/input_event.h"

namespace eng {
class InputSystem;
}

namespace app {

class SessionRecorder;

class WindowInput {
 public:
  explicit WindowInput(eng::InputSystem& input) : input_(input) {}
  // Keeps every event handed to the game in `recorder`, stamped with the frame that will read
  // it (and the time before that frame).
  void recordInto(SessionRecorder* recorder) { recorder_ = recorder; }
  // Returns false once the player asked to quit.
  bool apply(const eng::InputEvents& events, long nextFrame = 0, double now = 0);
  // F4 this frame: show or hide the debug view.
  bool debugViewToggled() const { return debugToggle_; }

 private:
  void applyOne(const eng::InputEvent& event);
  int fingerSlot(long long finger, bool lifting);
  void note(ScriptEvent::Kind kind, ScriptEvent event);
  eng::vec2 canvasPoint(eng::vec2 screen) const;

  eng::InputSystem& input_;
  SessionRecorder* recorder_ = nullptr;
  long nextFrame_ = 0;
  double now_ = 0;
  bool rightTriggerHeld_ = false;
  long long fingers_[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  bool quit_ = false;
  bool debugToggle_ = false;
};

}  // namespace app
