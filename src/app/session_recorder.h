#pragma once
// Records a session's input as an input script that replays it exactly: how the run began
// (seed, first scene, stored progress, screen), every event stamped with the frame it reached
// the game in, and, for a window, how long each frame took. --script plays the file back
// headless to the same state.

#include <string>
#include <vector>

#include "app/input_script.h"
#include "engine/core/math.h"

namespace eng {
class Input;
}

namespace app {

class SessionRecorder {
 public:
  explicit SessionRecorder(ScriptSession start) : session_(std::move(start)) {}

  void add(ScriptEvent event);
  void addAll(const std::vector<ScriptEvent>& events);
  // A window frame of `seconds`, in order.
  void frameTook(float seconds) { session_.frameTimes.push_back(seconds); }
  void setScreen(glm::ivec2 size) { session_.screen = size; }
  // Writes the script of a run of `frames` frames; false (and one line why) when it cannot.
  bool write(const std::string& path, long frames);

  const ScriptSession& session() const { return session_; }
  const std::vector<ScriptEvent>& events() const { return events_; }

 private:
  ScriptSession session_;
  std::vector<ScriptEvent> events_;
};

// The canvas point that the script player turns back into exactly `screen` (the pixel the
// window reported), so a replayed pointer lands where the recorded one did.
eng::vec2 exactCanvasPoint(const eng::Input& input, eng::vec2 screen);

}  // namespace app
