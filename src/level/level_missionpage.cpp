/*
 * Turns a level number into the briefing's rows and starts play when the player continues.
 * TasksinLevel copies the level's lines into the shared MenuScript::TaskTextt, and
 * CheckMissionStart then draws them with the page's icons, which must be in MyLevelMissionSprite
 * by that time. The level controller later reads the same lines and icons for the HUD.
 */
#include "level/level_missionpage.h"

#include <array>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/required.h"
#include "engine/core/transform.h"
#include "engine/core/world_handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/play_area.h"
#include "menu/menu_script.h"
#include "menu/page_entrance.h"

void LevelMissionpage::describe(eng::ClassInfo<LevelMissionpage>& c) {
  c.name("LevelMissionpage")
      .call("TasksinLevel", &LevelMissionpage::TasksinLevel)
      .call("CheckMissionStart", &LevelMissionpage::CheckMissionStart)
      .call("ButtonClicks", &LevelMissionpage::ButtonClicks)
      .field("val", menu::entranceDistance<LevelMissionpage>())
      .needs("MissionTime_txt", &LevelMissionpage::MissionTime_txt)
      .needs("MissionsObj_ui", &LevelMissionpage::MissionsObj_ui)
      .field("TotalTasksInlevels", &LevelMissionpage::TotalTasksInlevels)
      .staticField("gameStarted", &gameStarted)
      .instance("mee", &mee);
}

void LevelMissionpage::onShown() {
  // Published on showing, ahead of the first frame, because the level controller assigns the
  // mission right after activating the page.
  mee = *this;
  playEntrance({.firstDelay = 0.1f, .downDelay = 0.5f, .rightOffset = 1000});
}

void LevelMissionpage::onFirstFrame() {
  mee = *this;
  gameStarted = false;
}

void LevelMissionpage::TasksinLevel(int level) {
  TotalTasksInlevels = 0;
  const auto& table = MenuScript::MissionsInLevel();
  // The lower bound matters: level 0 would pass the size test alone, and level - 1 would then wrap
  // to a huge index.
  const bool listed = level >= 1 && static_cast<std::size_t>(level) <= table.size();
  for (std::size_t row = 0; row < 4; ++row) {
    // A level past the table has no mission lines: every row is empty.
    std::string line;
    if (listed) {
      const auto& lines = table[static_cast<std::size_t>(level - 1)].MissionData;
      if (row < lines.size()) line = lines[row];
    }
    // Counted before the move below, which leaves the string's content unspecified. A level with
    // two lines gives a total of 2.
    if (!line.empty()) ++TotalTasksInlevels;
    MenuScript::TaskTextt[row] = std::move(line);
  }
  CheckMissionStart();
}

void LevelMissionpage::CheckMissionStart() {
  for (std::size_t row = 0; row < 4; ++row) {
    eng::GameObject& rowObject = *MissionsObj_ui.at(row);
    eng::requireComponent<eng::ui::Text>(eng::requireChild(rowObject, 0))
        .setText(MenuScript::TaskTextt[row]);
    if (MenuScript::TaskTextt[row].empty()) {
      // The row is gone for good, so this method can fill the page only once.
      eng::destroy(world(), rowObject);
    } else {
      eng::requireComponent<eng::ui::Image>(rowObject).setSprite(MyLevelMissionSprite.at(row));
    }
  }
}

void LevelMissionpage::ButtonClicks(eng::GameObject& button) {
  if (button.name() == "MissionContinue") {
    gameStarted = true;
    // Hidden, not destroyed, so the icons stay readable through `mee`.
    eng::requireParent(button).setActive(false);
    PlayArea::mYScript->removeMissionOut();
  }
  if (button.name() == "closehelp") eng::requireParent(button).setActive(false);
}

// Maps an icon to the page's texture field by position, so the list must follow the order of
// level::MissionIcon: value 2 gives Tree_image. A reordered enum would still compile and show
// wrong icons, and a list shorter than kMissionIconCount would end in null member pointers. The
// result is a reference to the field itself, not a copy.
eng::TextureRef& LevelMissionpage::iconSprite(level::MissionIcon icon) {
  using Field = eng::TextureRef LevelMissionpage::*;
  static constexpr std::array<Field, level::kMissionIconCount> fields{
      &LevelMissionpage::Hydrant_image,      &LevelMissionpage::ElectrcBox_image,
      &LevelMissionpage::Tree_image,         &LevelMissionpage::Boat_image,
      &LevelMissionpage::HouseTrailer_image, &LevelMissionpage::StreetLight_image,
      &LevelMissionpage::People_image,       &LevelMissionpage::Dumpster_image,
      &LevelMissionpage::Electricpole_image, &LevelMissionpage::vehicle_image,
      &LevelMissionpage::oilTank_image,      &LevelMissionpage::fan_image,
      &LevelMissionpage::busstation_image,   &LevelMissionpage::school_image,
      &LevelMissionpage::Stag_image,         &LevelMissionpage::Zebra_image,
      &LevelMissionpage::sheep_image,        &LevelMissionpage::cow_image,
      &LevelMissionpage::bear_image,         &LevelMissionpage::dino_image,
      &LevelMissionpage::Soldier_image,      &LevelMissionpage::Tanker_image,
      &LevelMissionpage::Helicopter_image,   &LevelMissionpage::Wall_image,
      &LevelMissionpage::statue1_image,      &LevelMissionpage::staue2_image,
  };
  return this->*fields[static_cast<std::size_t>(icon)];
}
