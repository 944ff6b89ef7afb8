/*
 * Fills the briefing once on its first frame and replays its entrance whenever it is shown. The
 * text comes straight from the level table, while the tracker supplies only the level number, so
 * the page can be read before any target is assigned. The continue button is what passes the level
 * on to the tracker and then to play.
 */
#include "forest/forest_missionpage.h"

#include <string>

#include "engine/core/current_world.h"
#include "engine/core/required.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "forest/forest_levels.h"
#include "forest/forest_task_script.h"
#include "level/play_area.h"
#include "level/two_digits.h"

namespace {

// Whole minutes and the remainder are formatted apart: 100 s splits into 1 and 40.
std::string timeLine(int seconds) {
  return "Time  " + level::twoDigits(seconds / 60) + " : " + level::twoDigits(seconds % 60);
}

}  // namespace

void ForestMissionpage::describe(eng::ClassInfo<ForestMissionpage>& c) {
  c.name("ForestMissionpage")
      .call("ShowTargets", &ForestMissionpage::ShowTargets)
      .call("ButtonClicks", &ForestMissionpage::ButtonClicks)
      .field("val", &ForestMissionpage::val)
      .field("Tasks", &ForestMissionpage::Tasks)
      .field("Title_txt", &ForestMissionpage::Title_txt)
      .field("MissionTime_txt", &ForestMissionpage::MissionTime_txt)
      .field("MissionsObj_ui", &ForestMissionpage::MissionsObj_ui);
}

void ForestMissionpage::onShown() {
  menu::playEntrance(val, {movefrom_obj, scalefrom_obj, fromLeft_obj, fromDown_obj, fromRight_obj},
                     {.firstDelay = 0.1f, .downDelay = 0.5f, .rightOffset = 1000}, home_);
}

void ForestMissionpage::onFirstFrame() {
  ShowTargets();
}

void ForestMissionpage::ShowTargets() {
  const int number = Tasks->CurrentLevel;
  Title_txt->setText("FOREST LEVEL " + std::to_string(number));
  const forest::Level* level = forest::levelTable(number);
  std::size_t row = 0;
  if (level) {
    for (const forest::Kind kind : forest::kKinds) {
      const int count = level->requiredOf(kind);
      // A row is used up only by a kind that is shown, so level 6, which hunts just the
      // ankylosaurus, puts it in the first row. Kinds beyond the last row are left out.
      if (count <= 0 || row >= MissionsObj_ui.size()) continue;
      eng::GameObject& line = *MissionsObj_ui[row++];
      eng::requireComponent<eng::ui::Text>(eng::requireChild(line, 0))
          .setText(std::string(forest::kindName(kind)) + "  x " + std::to_string(count));
      // Icons go by kind, not by row, so the list needs an entry for each hunted kind's index;
      // at() throws if it is too short.
      eng::requireComponent<eng::ui::Image>(line).setSprite(
          KindIcons.at(static_cast<std::size_t>(kind)));
      line.setActive(true);
    }
  }
  // For a level outside the table no row has been used, so this hides them all.
  for (; row < MissionsObj_ui.size(); ++row) MissionsObj_ui[row]->setActive(false);
  MissionTime_txt->setText(level ? timeLine(level->seconds) : "No targets in this level");
}

void ForestMissionpage::ButtonClicks(eng::GameObject& button) {
  // The button is told by its object name; renaming it in the scene would make the click do
  // nothing.
  if (button.name() != "MissionContinue") return;
  // Targets and countdown are set before play begins.
  Tasks->AssignTask();
  eng::requireParent(button).setActive(false);
  PlayArea::mYScript->removeMissionOut();
}
