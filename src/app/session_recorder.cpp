#include "app/session_recorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/script_writer.h"
#include "engine/core/printable.h"
#include "engine/input/input.h"

namespace app {

namespace {

// Nudges `canvas` one float at a time until `toScreen` gives back `screen` exactly.
float exactAlong(float canvas, float screen, float scale) {
  for (int step = 0; step < 8 && canvas * scale != screen; ++step) {
    canvas = std::nextafter(canvas, canvas * scale < screen ? HUGE_VALF : -HUGE_VALF);
  }
  return canvas;
}

}  // namespace

eng::vec2 exactCanvasPoint(const eng::Input& input, eng::vec2 screen) {
  const eng::vec2 canvas = input.toCanvas(screen);
  const float scale = input.canvasScale();
  if (scale <= 0) return canvas;
  return {exactAlong(canvas.x, screen.x, scale), exactAlong(canvas.y, screen.y, scale)};
}

void SessionRecorder::add(ScriptEvent event) {
  event.index = static_cast<int>(events_.size());
  events_.push_back(std::move(event));
}

void SessionRecorder::addAll(const std::vector<ScriptEvent>& events) {
  for (const ScriptEvent& event : events) add(event);
}

bool SessionRecorder::write(const std::string& path, long frames) {
  session_.frames = frames;
  // Several hands may have acted (the autopilot and a person at the keys): frame order, and the
  // order they acted in within a frame.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  if (writeScriptFile(path, scriptText(&session_, events_))) return true;
  std::fprintf(stderr, "stomp: --record: cannot write '%s'\n", eng::printable(path).c_str());
  return false;
}

}  // namespace app
