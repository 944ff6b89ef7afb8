/*
 * Runs the pilot once a frame, passes its commands to the script actions and records each one as
 * an event. A forest level is started by storing the choice and then loading the scene. The
 * remaining functions turn the played levels into text or JSON: levelRows folds repeated attempts
 * into one row per level for levelTable and levelReport, while reportLine describes a single
 * attempt.
 */
#include "app/autoplay_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/script_player.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/settings/current_prefs.h"
#include "state/my_gameprefs.h"

namespace app {

using autoplay::Command;
using Kind = ScriptEvent::Kind;

AutoplaySystem::AutoplaySystem(autoplay::AutopilotPlan plan, ScriptActions& actions)
    : pilot_(std::move(plan)), actions_(actions) {}

namespace {

constexpr const char* kForestScene = "Forest_Final";
constexpr int kForestTheme = 2;

}  // namespace

// Has to come before the scene load, as in readInput, so that the scene starts with both values
// already stored.
void storeForestLevel(int level) {
  eng::prefs().setInt(MyGameprefs::Current2Level, level);
  eng::prefs().setInt(MyGameprefs::GameTheme, kForestTheme);
}

void AutoplaySystem::readInput(eng::World& world) {
  // The pilot looks first and its commands are applied in the same frame, in the order it gave
  // them.
  pilot_.frame(world);
  for (const Command& command : pilot_.take()) apply(world, command);
  // The forest has no way in from the menu: it starts as the command line starts it.
  if (const std::optional<int> level = pilot_.forestLevelWanted()) {
    storeForestLevel(*level);
    eng::loadScene(world, kForestScene);
    pilot_.forestLevelStarted();
  }
}

// A command that the actions report a problem with is logged as a warning but still recorded, so
// the events hold everything the pilot tried. The index is the event's position in `events_`, from
// 0.
void AutoplaySystem::apply(eng::World& world, const Command& command) {
  ScriptEvent event;
  event.at = eng::timeOf(world).unscaledTime();
  event.frame = static_cast<long>(eng::timeOf(world).frameCount());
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

namespace {

// Health is a fraction shown as a rounded percentage, so 0.756 gives 76%; a report without a
// health value gives a dash.
std::string healthShown(const autoplay::LevelReport& r) {
  if (!r.health) return "-";
  return std::to_string(static_cast<int>(std::lround(*r.health * 100))) + "%";
}

}  // namespace

std::string reportLine(const autoplay::PlayedLevel& level) {
  const autoplay::LevelReport& r = level.report;
  char line[256];
  // The temporary strings behind c_str() live until this call ends, so they must stay inside it.
  // Output is cut at 255 characters. With a limit of 120 s and 45 s left, it prints 75 of 120 s
  // used.
  std::snprintf(line, sizeof line,
                "%s level %d: %s, %.0f of %.0f s used, health %s, score %ld, shots %d, "
                "deaths %d%s%s",
                level.theme.c_str(), level.level, r.won ? "won" : "lost", r.timeLimit - r.timeLeft,
                r.timeLimit, healthShown(r).c_str(), r.score, r.shots, r.deaths,
                r.failure.empty() ? "" : " (", r.failure.empty() ? "" : (r.failure + ")").c_str());
  return line;
}

// Theme and number together identify a level, so city 3 and forest 3 get separate rows. Each
// attempt overwrites `last`, while deaths and failures add up: a loss with 2 deaths, then a win
// with 1, gives a won row with 2 attempts, 3 deaths and one failure.
std::vector<LevelRow> levelRows(const std::vector<autoplay::PlayedLevel>& played) {
  std::vector<LevelRow> rows;
  for (const autoplay::PlayedLevel& level : played) {
    auto row = std::find_if(rows.begin(), rows.end(), [&](const LevelRow& r) {
      return r.last.theme == level.theme && r.last.level == level.level;
    });
    // Inserting can reallocate the vector, so `row` is taken again from the returned iterator.
    if (row == rows.end()) row = rows.insert(rows.end(), LevelRow{});
    row->last = level;
    ++row->attempts;
    row->deaths += level.report.deaths;
    if (!level.report.won) row->failures.push_back(level.report.failure);
  }
  return rows;
}

namespace {

float timeUsed(const autoplay::LevelReport& r) {
  return r.timeLimit - r.timeLeft;
}

}  // namespace

std::string levelTable(const std::vector<LevelRow>& rows) {
  std::string table =
      "theme   level  result  used / limit s  health  score  shots  deaths  attempts  "
      "dinosaur\n";
  char line[256];
  for (const LevelRow& row : rows) {
    const autoplay::LevelReport& r = row.last.report;
    // Deaths and attempts cover the whole row; the other columns describe the last attempt. The
    // widths here must match the heading above.
    std::snprintf(line, sizeof line,
                  "%-7s %5d  %-6s  %6.0f / %-5.0f  %6s  %5ld  %5d  %6d  %8d  %s\n",
                  row.last.theme.c_str(), row.last.level, r.won ? "won" : "lost", timeUsed(r),
                  r.timeLimit, healthShown(r).c_str(), r.score, r.shots, row.deaths, row.attempts,
                  row.last.dinosaur.empty() ? "-" : row.last.dinosaur.c_str());
    table += line;
  }
  return table;
}

nlohmann::json levelReport(const std::vector<LevelRow>& rows) {
  nlohmann::json levels = nlohmann::json::array();
  for (const LevelRow& row : rows) {
    const autoplay::LevelReport& r = row.last.report;
    // An absent health value becomes null, which keeps it distinct from 0. `failure` belongs to
    // the last attempt, while `failures` has one entry for each lost attempt.
    levels.push_back({{"theme", row.last.theme},
                      {"level", row.last.level},
                      {"won", r.won},
                      {"failure", r.failure},
                      {"time_limit", r.timeLimit},
                      {"time_used", timeUsed(r)},
                      {"health", r.health ? nlohmann::json(*r.health) : nlohmann::json()},
                      {"score", r.score},
                      {"shots", r.shots},
                      {"deaths", row.deaths},
                      {"attempts", row.attempts},
                      {"failures", row.failures},
                      {"dinosaur", row.last.dinosaur}});
  }
  return {{"levels", levels}};
}

}  // namespace app
