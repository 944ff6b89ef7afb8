#pragma once
// The mission briefing shown before play: up to four mission rows (icon and line) and the time
// limit. Its continue button starts the level; soldiers and tanks wait for `gameStarted`.
// Publishes itself when shown, so the mission assignment that follows can fill it.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"
#include "engine/render/texture.h"
#include "level/level_table.h"
#include "menu/page_entrance.h"

namespace eng::ui {
class Text;
}

class LevelMissionpage : public eng::Behaviour, public menu::EntranceParts {
 public:
  eng::Ref<eng::ui::Text> MissionTime_txt;

  // The mission icons (content).
  eng::TextureRef Hydrant_image, ElectrcBox_image, Tree_image, Boat_image, HouseTrailer_image,
      StreetLight_image, People_image, Dumpster_image, Electricpole_image, vehicle_image,
      oilTank_image, fan_image, busstation_image, school_image, Stag_image, Zebra_image,
      sheep_image, cow_image, bear_image, dino_image, Soldier_image, Tanker_image, Helicopter_image,
      Wall_image, statue1_image, staue2_image;

  // The four briefing rows: an image with the mission line as its first child.
  std::vector<eng::Ref<eng::GameObject>> MissionsObj_ui;
  // The icon of each mission row of the level, in row order.
  std::vector<eng::TextureRef> MyLevelMissionSprite;
  int TotalTasksInlevels = 0;

  static inline eng::Static<eng::Ref<LevelMissionpage>> mee;
  static inline eng::Static<bool> gameStarted{false};

  static void describe(eng::ClassInfo<LevelMissionpage>& c);

  void onShown() override;
  void onFirstFrame() override;

  // Copies the level's mission lines into the menu's TaskTextt and fills the rows.
  void TasksinLevel(int level);
  void CheckMissionStart();
  void ButtonClicks(eng::GameObject& button);

  // The sprite field that holds `icon`.
  eng::TextureRef& iconSprite(level::MissionIcon icon);
};
