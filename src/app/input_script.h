#pragma once
// Timed input events for headless runs: a JSON array of objects, each with "at" (unscaled
// seconds since start) and one action. Scripts are outside input: a file over kMaxScriptBytes,
// a pipe that gives no data, or anything the JSON reader rejects is refused with one line, and
// numbers are brought into range before they reach the game.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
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
    PointerDown,  // position: canvas pixels; button: 0 left, 1 right, 2 middle
    PointerMove,
    PointerUp,
    Scroll,       // amount: wheel steps
    GamepadAxis,  // axes: SDL's names ("leftx", "lefty", "rightx", "righty", "righttrigger")
    GamepadDown,  // name: SDL's button names ("a", "x", "y", "righttrigger", ...)
    GamepadUp,
    ReleaseAll,  // the window lost focus: everything held lets go
    Screen,      // size: the window's new size in pixels
    ButtonDown,  // name: a virtual button ("Jump", "Fire1")
    ButtonUp,
    Touch,  // touchId, phase, position, pressure
    Quit,
  };

  double at = 0;
  long frame = -1;  // when stamped: the frame it applies in (recordings), whatever "at" says
  Kind kind = Kind::Quit;
  std::string name;
  std::vector<std::pair<std::string, float>> axes;
  eng::vec2 position{0};
  int button = 0;
  float amount = 0;
  glm::ivec2 size{0};
  int touchId = 0;
  float pressure = 1;
  std::string phase;
  int index = 0;  // position in the file, for messages
};

// The key that names an event's action in a script ("click", "key_down", ...).
const char* actionKey(ScriptEvent::Kind kind);

inline constexpr std::size_t kMaxScriptBytes = 16u << 20;
// Skipped events beyond this many are summed up in one last warning.
inline constexpr std::size_t kMaxScriptWarnings = 20;

// How a recorded run began, so that a replay begins the same way: written by --record as an
// event {"at": 0, "session": {...}} ahead of the others.
struct ScriptSession {
  std::optional<std::uint64_t> seed;
  std::optional<float> dt;           // the fixed frame time of a headless run
  std::optional<std::string> scene;  // the first scene
  std::optional<std::string> ads;    // how the simulated ad service answered
  std::optional<glm::ivec2> screen;  // the window's size in pixels
  // What was stored when the first scene loaded: key to integer or string.
  std::vector<std::pair<std::string, std::variant<std::int32_t, std::string>>> prefs;
  std::vector<float> frameTimes;  // a window's frames, each as long as it took
  std::optional<long> frames;     // how many frames the run had
};

struct LoadedScript {
  std::optional<ScriptSession> session;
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
