#include "app/autoplay_run.h"

#include <cstdio>

#include "app/script_player.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace app {

using autoplay::Command;
using Kind = ScriptEvent::Kind;

AutoplaySystem::AutoplaySystem(autoplay::AutopilotPlan plan, ScriptActions& actions)
    : pilot_(std::move(plan)), actions_(actions) {}

void AutoplaySystem::readInput(eng::World& world) {
  pilot_.frame(world);
  for (const Command& command : pilot_.take()) apply(world, command);
}

void AutoplaySystem::apply(eng::World& world, const Command& command) {
  ScriptEvent event;
  event.at = world.time().unscaledTime();
  event.frame = static_cast<long>(world.time().frameCount());
  event.index = static_cast<int>(events_.size());
  std::string problem;
  switch (command.kind) {
    case Command::Kind::Click:
      event.kind = Kind::Click;
      event.name = command.name;
      problem = actions_.click(world, command.name);
      break;
    case Command::Kind::Stick:
      event.kind = Kind::Stick;
      event.axes = {{command.name, command.value}};
      problem = actions_.stick(command.name, command.value);
      break;
    case Command::Kind::Axis:
      event.kind = Kind::Axis;
      event.axes = {{command.name, command.value}};
      problem = actions_.axis(command.name, command.value);
      break;
    case Command::Kind::Button:
      event.kind = command.down ? Kind::ButtonDown : Kind::ButtonUp;
      event.name = command.name;
      problem = actions_.button(command.name, command.down);
      break;
    case Command::Kind::Key:
      event.kind = command.down ? Kind::KeyDown : Kind::KeyUp;
      event.name = command.name;
      problem = actions_.key(command.name, command.down);
      break;
  }
  if (!problem.empty()) eng::logWarning("autoplay: " + problem);
  events_.push_back(std::move(event));
}

std::string reportLine(const autoplay::PlayedLevel& level) {
  const autoplay::LevelReport& r = level.report;
  char line[256];
  std::snprintf(line, sizeof line,
                "%s level %d: %s, %.0f of %.0f s used, health %.0f%%, score %ld, shots %d, "
                "deaths %d%s%s",
                level.theme.c_str(), level.level, r.won ? "won" : "lost", r.timeLimit - r.timeLeft,
                r.timeLimit, r.health * 100, r.score, r.shots, r.deaths,
                r.failure.empty() ? "" : " (", r.failure.empty() ? "" : (r.failure + ")").c_str());
  return line;
}

}  // namespace app
