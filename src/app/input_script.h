#pragma once
// Timed input events for headless runs: a JSON array of objects, each with "at" (unscaled
// seconds since start) and one action. Scripts are outside input: a file over kMaxScriptBytes,
// a pipe that gives no data, or anything the JSON reader rejects is refused with one line, and
// numbers are brought into range before they reach the game.

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace app {

struct ScriptEvent {
  enum class Kind {
    Click,    // name: the first active, interactable button with that object name
    Stick,    // axes: the on-screen joysticks' axes, held until changed
    Axis,     // axes: the virtual input layer's axes, held until changed
    KeyDown,  // name: "up" | "down" | "left" | "right" | "space" | a letter
    KeyUp,
    PointerDown,  // position: canvas pixels
    PointerMove,
    PointerUp,
    ButtonDown,  // name: a virtual button ("Jump", "Fire1")
    ButtonUp,
    Touch,  // touchId, phase, position
    Quit,
  };

  double at = 0;
  Kind kind = Kind::Quit;
  std::string name;
  std::vector<std::pair<std::string, float>> axes;
  eng::vec2 position{0};
  int touchId = 0;
  std::string phase;
  int index = 0;  // position in the file, for messages
};

inline constexpr std::size_t kMaxScriptBytes = 16u << 20;
// Skipped events beyond this many are summed up in one last warning.
inline constexpr std::size_t kMaxScriptWarnings = 20;

struct LoadedScript {
  std::vector<ScriptEvent> events;    // in time order; ties keep file order
  std::vector<std::string> warnings;  // events skipped, one line each
  std::optional<std::string> error;   // the script cannot be used at all, one line
};

LoadedScript parseScript(const std::string& text);
// A pipe, device or socket that stays silent for `silence` is given up on, so a run never waits
// forever on its input.
LoadedScript loadScript(const std::string& path,
                        std::chrono::milliseconds silence = std::chrono::seconds(10));

}  // namespace app
