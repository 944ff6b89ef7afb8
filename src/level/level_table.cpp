/*
 * Holds the fixed data of the city levels as two parallel arrays, both indexed by level - 1: the
 * targets with their limits, and the text lines. Small row builders pair a target kind with its
 * icon so the table stays readable. Both arrays are function-local statics, built on first use and
 * constant afterwards, so references and pointers into them stay valid.
 */
#include "level/level_table.h"

namespace level {
namespace {

using enum TargetKind;
using Icon = MissionIcon;

// The icon is a parameter because levels use one statue kind with different pictures: Wall,
// Statue1 or Statue2.
TargetRow statue(int n, Icon icon) {
  return {Statue, n, icon};
}
TargetRow soldiers(int n) {
  // A bare Soldier is the TargetKind brought in by `using enum`; the icon of the same name has to
  // be written with Icon::.
  return {Soldier, n, Icon::Soldier};
}
TargetRow tankers(int n) {
  return {Tanker, n, Icon::Tanker};
}
// The boat kind is the helicopter on screen.
TargetRow helicopters(int n) {
  return {Boat, n, Icon::Helicopter};
}

const std::array<LevelTargets, kLevelCount>& table() {
  // Columns are time limit, briefing minutes, HUD total, then rows. Minutes are stored separately
  // from seconds, so a changed limit needs both: level 12 has 360 and 6.
  static const std::array<LevelTargets, kLevelCount> levels{{
      {60, 1, 4, {statue(1, Icon::Wall), tankers(1)}},
      {300, 5, 4, {soldiers(1), tankers(2)}},
      {300, 5, 9, {soldiers(4), tankers(2)}},
      {300, 5, 11, {soldiers(8), tankers(3)}},
      {300, 5, 11, {helicopters(1), soldiers(8), tankers(2)}},
      {300, 5, 21, {soldiers(14), tankers(4)}},
      {300, 5, 12, {statue(1, Icon::Statue1), soldiers(7), tankers(4)}},
      {300, 5, 14, {soldiers(10), tankers(4)}},
      {300, 5, 25, {soldiers(21), tankers(4)}},
      {300, 5, 19, {statue(1, Icon::Statue2), soldiers(15), tankers(2)}},
      {300, 5, 23, {helicopters(2), soldiers(17), tankers(4)}},
      {360, 6, 32, {helicopters(1), soldiers(27), tankers(4)}},
      {300, 5, 32, {helicopters(2), soldiers(24), tankers(4)}},
      {300, 5, 25, {soldiers(21), tankers(4)}},
      {300, 5, 19, {statue(1, Icon::Statue2), soldiers(15), tankers(2)}},
  }};
  return levels;
}

}  // namespace

// Level 1 maps to index 0 and level 15 to index 14; 0 and 16 give nullptr, which callers must
// check. The result points into the static table, so it must not be freed.
const LevelTargets* levelTargets(int level) {
  if (level < 1 || level > kLevelCount) return nullptr;
  return &table()[static_cast<std::size_t>(level - 1)];
}

// No line holds a ':' — the HUD row keeps only the text before the first one once it counts.
const std::array<MissionLines, kLevelCount>& missionLines() {
  // Counts are spelled out in the text, not taken from the table above, so changing a required
  // count or the row order means editing both. Level 5, for example, lists helicopter, 8 soldiers
  // and 2 tankers in both places.
  static const std::array<MissionLines, kLevelCount> lines{{
      {"Smash the Wall Statue", "Blow up the Military Tanker", "", ""},
      {"Kill the Soldier", "Blow up 2 Military Tankers", "", ""},
      {"Kill 4 Soldiers", "Blow up 2 Military Tankers", "", ""},
      {"Kill 8 Soldiers", "Blow up 3 Military Tankers", "", ""},
      {"Shoot down the Helicopter", "Kill 8 Soldiers", "Blow up 2 Military Tankers", ""},
      {"Kill 14 Soldiers", "Blow up 4 Military Tankers", "", ""},
      {"Topple the Statue", "Kill 7 Soldiers", "Blow up 4 Military Tankers", ""},
      {"Kill 10 Soldiers", "Blow up 4 Military Tankers", "", ""},
      {"Kill 21 Soldiers", "Blow up 4 Military Tankers", "", ""},
      {"Topple the Grand Statue", "Kill 15 Soldiers", "Blow up 2 Military Tankers", ""},
      {"Shoot down 2 Helicopters", "Kill 17 Soldiers", "Blow up 4 Military Tankers", ""},
      {"Shoot down the Helicopter", "Kill 27 Soldiers", "Blow up 4 Military Tankers", ""},
      {"Shoot down 2 Helicopters", "Kill 24 Soldiers", "Blow up 4 Military Tankers", ""},
      {"Kill 21 Soldiers", "Blow up 4 Military Tankers", "", ""},
      {"Topple the Grand Statue", "Kill 15 Soldiers", "Blow up 2 Military Tankers", ""},
  }};
  return lines;
}

}  // namespace level
