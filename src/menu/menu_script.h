#pragma once
// The menu controller's process-wide state: its published instance, the city scene's name, the
// flag that sends a returning player to the dinosaur page, and the level table with the mission
// lines of the level being started. The game scene reads these whether or not the menu ran
// (a `--level` start goes straight to the city). The menu's pages and buttons come with the menu.

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"

class MenuScript : public eng::Behaviour {
 public:
  // One level of the level table: its picture and its four mission lines (empty: no mission).
  struct Leveldata {
    eng::TextureRef lvlimage;
    std::vector<std::string> MissionData;
  };

  static inline eng::Ref<MenuScript> myScript;
  static inline bool ComingForLevels = false;
  static inline std::string MainGameScene = "LurvoGamePlay";
  static inline int TotalTasksInlevels = 0;
  // The mission lines of the level being started; the briefing and the HUD rows read them.
  static inline std::string TaskTextt[4];

  // The level table, entry index = level - 1; kept for the whole process.
  static std::vector<Leveldata>& MissionsInLevel();

  static void describe(eng::ClassInfo<MenuScript>& c);
};
