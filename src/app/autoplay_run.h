#pragma once
// Puts the autopilot at the controls: at the start of every frame, where a script's events
// are applied, it looks at the screen and its hands' commands go through the same script
// actions. Each command is also kept as a script event, so the run can be written out and
// replayed with --script.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/input_script.h"
#include "autoplay/autopilot.h"
#include "engine/core/system.h"

namespace app {

class ScriptActions;

class AutoplaySystem final : public eng::System {
 public:
  AutoplaySystem(autoplay::AutopilotPlan plan, ScriptActions& actions);

  void readInput(eng::World& world) override;
  int order() const override { return -95; }  // where a script's events apply

  const autoplay::Autopilot& pilot() const { return pilot_; }
  // What the pilot did, as script events stamped with their frames.
  const std::vector<ScriptEvent>& events() const { return events_; }

 private:
  void apply(eng::World& world, const autoplay::Command& command);

  autoplay::Autopilot pilot_;
  ScriptActions& actions_;
  std::vector<ScriptEvent> events_;
};

// One line per level played: what and how it went.
std::string reportLine(const autoplay::PlayedLevel& level);

// Stores forest level `level` and the forest theme, as --scene Forest_Final --level does.
void storeForestLevel(int level);

// The levels played, one row per level in the order first played: its last attempt's outcome,
// and how many attempts it took.
struct LevelRow {
  autoplay::PlayedLevel last;
  int attempts = 0;
  int deaths = 0;                     // over every attempt
  std::vector<std::string> failures;  // what each lost attempt's popup said
};
std::vector<LevelRow> levelRows(const std::vector<autoplay::PlayedLevel>& played);
// The rows as a printed table, and as JSON.
std::string levelTable(const std::vector<LevelRow>& rows);
nlohmann::json levelReport(const std::vector<LevelRow>& rows);

}  // namespace app
