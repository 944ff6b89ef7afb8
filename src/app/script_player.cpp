/*
 * Feeds a list of script events into the game as frames go by. At the input step of each frame the
 * player moves a cursor through the list, applying events until it meets one that is not yet due,
 * and hands each to the matching action. Whatever explanation comes back is logged with the
 * event's place in the file. A quit event only raises a flag for the run's owner to poll.
 */
#include "app/script_player.h"

#include "engine/core/log.h"
#include "engine/core/world_handle.h"

namespace app {

// Events must already be in the order they fall due: the first one that is not due holds back all
// behind it. `actions` is kept by reference and must outlive the player.
ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> events, ScriptActions& actions)
    : events_(std::move(events)), actions_(actions) {}

void ScriptPlayer::readInput(eng::World& world) {
  // Unscaled time keeps scripts moving while the game's time scale is 0, as in a pause.
  const double now = eng::timeOf(world).unscaledTime();
  const auto frame = static_cast<long>(eng::timeOf(world).frameCount());
  // A recorded event names its frame; others are due by time, with a little slack so an event
  // at 1.0 s lands in the frame that reaches 1.0 s.
  const auto due = [&](const ScriptEvent& event) {
    // Summing sixty steps of 1/60 may give 0.9999999, which still passes for an event at 1.0. A
    // stamped frame is compared with <=, so an event whose frame has passed is applied late, not
    // lost.
    return event.frame >= 0 ? event.frame <= frame : event.at <= now + 1e-6;
  };
  while (next_ < events_.size() && due(events_[next_])) apply(world, events_[next_++]);
}

void ScriptPlayer::apply(eng::World& world, const ScriptEvent& event) {
  using Kind = ScriptEvent::Kind;
  std::string problem;
  switch (event.kind) {
    case Kind::Click:
      problem = actions_.click(world, event.name);
      break;
    case Kind::Stick:
    case Kind::Axis:
      // A bad axis does not stop the others in the same event: each is tried, and the explanations
      // are joined with "; " into one warning.
      for (const auto& [name, value] : event.axes) {
        const std::string p =
            event.kind == Kind::Stick ? actions_.stick(name, value) : actions_.axis(name, value);
        if (!p.empty()) problem += (problem.empty() ? "" : "; ") + p;
      }
      break;
    case Kind::KeyDown:
    case Kind::KeyUp:
      problem = actions_.key(event.name, event.kind == Kind::KeyDown);
      break;
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp:
      problem = actions_.pointer(event.kind, event.position, event.button);
      break;
    case Kind::Scroll:
      problem = actions_.scroll(event.amount);
      break;
    case Kind::GamepadAxis:
      for (const auto& [name, value] : event.axes) {
        const std::string p = actions_.gamepadAxis(name, value);
        if (!p.empty()) problem += (problem.empty() ? "" : "; ") + p;
      }
      break;
    case Kind::GamepadDown:
    case Kind::GamepadUp:
      problem = actions_.gamepadButton(event.name, event.kind == Kind::GamepadDown);
      break;
    case Kind::ReleaseAll:
      problem = actions_.releaseAll();
      break;
    case Kind::Screen:
      problem = actions_.screen(world, event.size);
      break;
    case Kind::ButtonDown:
    case Kind::ButtonUp:
      problem = actions_.button(event.name, event.kind == Kind::ButtonDown);
      break;
    case Kind::Touch:
      problem = actions_.touch(event.touchId, event.phase, event.position, event.pressure);
      break;
    case Kind::Quit:
      // Events due in the same frame after this one are still applied.
      quit_ = true;
      break;
  }
  if (!problem.empty()) {
    eng::logWarning("script event " + std::to_string(event.index) + " at " +
                    std::to_string(event.at) + " s: " + problem);
  }
}

}  // namespace app
