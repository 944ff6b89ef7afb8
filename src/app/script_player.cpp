#include "app/script_player.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace app {

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> events, ScriptActions& actions)
    : events_(std::move(events)), actions_(actions) {}

void ScriptPlayer::readInput(eng::World& world) {
  const double now = world.time().unscaledTime();
  // A little slack so an event at 1.0 s lands in the frame that reaches 1.0 s.
  while (next_ < events_.size() && events_[next_].at <= now + 1e-6) apply(world, events_[next_++]);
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
      problem = actions_.pointer(event.kind, event.position);
      break;
    case Kind::ButtonDown:
    case Kind::ButtonUp:
      problem = actions_.button(event.name, event.kind == Kind::ButtonDown);
      break;
    case Kind::Touch:
      problem = actions_.touch(event.touchId, event.phase, event.position);
      break;
    case Kind::Quit:
      quit_ = true;
      break;
  }
  if (!problem.empty()) {
    eng::logWarning("script event " + std::to_string(event.index) + " at " +
                    std::to_string(event.at) + " s: " + problem);
  }
}

}  // namespace app
