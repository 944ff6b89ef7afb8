/*
 * Carries out script events on the running engine. Each action checks its names where a fixed list
 * or lookup exists, brings axis values into range and passes the result to the input system;
 * clicks go straight to the UI, and a new window size goes to the renderer and the UI. An action
 * answers with an empty string when it was handed on, or with a sentence that the script player
 * logs, so a bad event never stops the run.
 */
#include "app/script_actions.h"

#include <algorithm>
#include <cctype>

#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "engine/input/input_system.h"
#include "engine/input/key.h"
#include "engine/scene/scene_render_system.h"
#include "engine/ui/ui_queries.h"
#include "engine/ui/ui_system.h"

namespace app {
namespace {

// Takes the name by value because it lowercases its own copy: "Began" and "BEGAN" both match. Both
// spellings of canceled are accepted, and any other word gives nullopt.
std::optional<eng::TouchPhase> touchPhase(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (name == "began") return eng::TouchPhase::Began;
  if (name == "moved") return eng::TouchPhase::Moved;
  if (name == "stationary") return eng::TouchPhase::Stationary;
  if (name == "ended") return eng::TouchPhase::Ended;
  if (name == "canceled" || name == "cancelled") return eng::TouchPhase::Canceled;
  return std::nullopt;
}

const char* const kStickAxes[] = {"Horizontal", "Vertical", "CameraX", "CameraY"};
const char* const kVirtualAxes[] = {"Horizontal", "Vertical"};
const char* const kVirtualButtons[] = {"Jump", "Fire1"};
const char* const kGamepadAxes[] = {"leftx", "lefty", "rightx", "righty"};

// The array size is deduced from the argument, so lists of different lengths share this check.
// Comparing against a std::string compares the characters, not the pointers, and case matters:
// "jump" does not match "Jump".
template <std::size_t N>
bool known(const char* const (&names)[N], const std::string& name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

}  // namespace

std::string EngineScriptActions::click(eng::World& world, const std::string& button) {
  if (eng::ui::clickButton(world, button)) return {};
  return "no active, interactable button named '" + button + "'";
}

std::string EngineScriptActions::stick(const std::string& axis, float value) {
  if (!known(kStickAxes, axis)) return "no joystick axis named '" + axis + "'";
  // Axis values are held to -1..1, so a script's 1.5 arrives as 1 and its -3 as -1.
  input_.setStickAxis(axis, std::clamp(value, -1.0f, 1.0f));
  return {};
}

std::string EngineScriptActions::axis(const std::string& axis, float value) {
  if (!known(kVirtualAxes, axis)) return "no virtual axis named '" + axis + "'";
  input_.setVirtualAxis(axis, std::clamp(value, -1.0f, 1.0f));
  return {};
}

std::string EngineScriptActions::key(const std::string& key, bool down) {
  const eng::Key code = eng::keyFromName(key);
  // Key::None is the lookup's answer for an unknown name, so it is reported here and never
  // injected.
  if (code == eng::Key::None) return "no key named '" + key + "'";
  input_.injectKey(code, down);
  return {};
}

std::string EngineScriptActions::pointer(ScriptEvent::Kind kind, eng::vec2 canvasPoint,
                                         int button) {
  // Scripts give positions in canvas units while the input system takes screen pixels. The
  // conversion happens when the event is applied, so it uses the canvas scale in force at that
  // moment.
  const eng::vec2 screen = input_.input().toScreen(canvasPoint);
  // Any kind other than PointerDown and PointerUp counts as a move; the script player passes only
  // the three pointer kinds.
  const eng::PointerAction action =
      kind == ScriptEvent::Kind::PointerDown ? eng::PointerAction::Down
      : kind == ScriptEvent::Kind::PointerUp ? eng::PointerAction::Up
                                             : eng::PointerAction::Move;
  input_.injectPointer(screen, button, action);
  return {};
}

std::string EngineScriptActions::scroll(float steps) {
  input_.injectScroll(steps);
  return {};
}

std::string EngineScriptActions::gamepadAxis(const std::string& axis, float value) {
  if (!known(kGamepadAxes, axis)) return "no gamepad axis named '" + axis + "'";
  input_.injectGamepadAxis(axis, std::clamp(value, -1.0f, 1.0f));
  return {};
}

std::string EngineScriptActions::gamepadButton(const std::string& button, bool down) {
  input_.injectGamepadButton(button, down);
  return {};
}

std::string EngineScriptActions::releaseAll() {
  input_.releaseAll();
  return {};
}

// The renderer and the UI each get the size, so both must be told or their layouts would disagree.
// A world without a UI system is accepted, and only the renderer is told.
std::string EngineScriptActions::screen(eng::World& world, glm::ivec2 size) {
  eng::SceneRenderSystem::of(world).setScreenSize(size);
  if (auto* ui = eng::systemOf<eng::ui::UiSystem>(world)) ui->setScreenSize(size);
  return {};
}

std::string EngineScriptActions::button(const std::string& button, bool down) {
  if (!known(kVirtualButtons, button)) return "no virtual button named '" + button + "'";
  input_.setVirtualButton(button, down);
  return {};
}

std::string EngineScriptActions::touch(int id, const std::string& phase, eng::vec2 canvasPoint,
                                       float pressure) {
  const auto parsed = touchPhase(phase);
  // An unknown phase is refused before anything is injected, so the touch's state stays as it was.
  if (!parsed)
    return "touch phase '" + phase + "' is not began, moved, stationary, ended or canceled";
  input_.injectTouch(id, *parsed, input_.input().toScreen(canvasPoint), pressure);
  return {};
}

}  // namespace app
