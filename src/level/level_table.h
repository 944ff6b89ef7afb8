#pragma once
// The fifteen city levels in one place: each level's mission (time limit, briefing minutes, the
// HUD target total and the target kinds with their required counts and icons, in HUD row order)
// and the four mission lines the briefing and the HUD rows show. The mission lines follow the
// icon order, one non-empty line per icon at most, so a row never reads past the icon list.
//
// The data lives for the whole process: the game scene reads it whether or not the menu ran.

#include <array>
#include <string>
#include <vector>

namespace level {

inline constexpr int kLevelCount = 15;

// The 26 mission icons, in the order of the briefing page's sprite fields.
enum class MissionIcon {
  Hydrant,
  ElectrcBox,
  Tree,
  Boat,
  HouseTrailer,
  StreetLight,
  People,
  Dumpster,
  Electricpole,
  Vehicle,
  OilTank,
  Fan,
  Busstation,
  School,
  Stag,
  Zebra,
  Sheep,
  Cow,
  Bear,
  Dino,
  Soldier,
  Tanker,
  Helicopter,
  Wall,
  Statue1,
  Statue2,
};
inline constexpr int kMissionIconCount = 26;

// The four kinds the city levels ask for.
enum class TargetKind { Statue, Soldier, Tanker, Boat };

struct TargetRow {
  TargetKind kind;
  int required;
  MissionIcon icon;
};

struct LevelTargets {
  int timeLimit;                // seconds
  int briefingMinutes;          // the minutes the briefing states
  int targetCount;              // the HUD total; level data, not always the sum of the counts
  std::vector<TargetRow> rows;  // HUD row order
};

// The mission of city level `level`, or nullptr outside 1..15.
const LevelTargets* levelTargets(int level);

// The four mission lines of each level, index level - 1; an empty line is an unused row.
using MissionLines = std::array<std::string, 4>;
const std::array<MissionLines, kLevelCount>& missionLines();

}  // namespace level
