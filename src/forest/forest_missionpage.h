#pragma once
// The forest briefing, shown before play: the level, the kinds to bring down with their counts
// and icons, and the time limit, read from the forest level table for the tracker's level. Its
// continue button assigns the targets (which starts the countdown at the level's limit), closes
// the briefing and begins play.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "menu/page_entrance.h"

class ForestTaskScript;

namespace eng::ui {
class Text;
}

class ForestMissionpage : public eng::Behaviour {
 public:
  static constexpr int kRows = 5;  // the most kinds a forest level hunts

  float val = 500;  // how far the parts travel in the entrance
  std::vector<eng::Ref<eng::GameObject>> movefrom_obj;
  std::vector<eng::Ref<eng::GameObject>> scalefrom_obj;
  std::vector<eng::Ref<eng::GameObject>> fromLeft_obj;
  std::vector<eng::Ref<eng::GameObject>> fromDown_obj;
  std::vector<eng::Ref<eng::GameObject>> fromRight_obj;
  eng::Ref<ForestTaskScript> Tasks;
  eng::Ref<eng::ui::Text> Title_txt;
  eng::Ref<eng::ui::Text> MissionTime_txt;
  // Rows: an image with the line as its first child; unused rows are hidden.
  std::vector<eng::Ref<eng::GameObject>> MissionsObj_ui;
  std::vector<eng::TextureRef> KindIcons;  // by forest kind (content)

  static void describe(eng::ClassInfo<ForestMissionpage>& c);

  void onShown() override;
  void onFirstFrame() override;

  // Fills the title, rows and time from the table for the tracker's level.
  void ShowTargets();
  void ButtonClicks(eng::GameObject& button);

 private:
  menu::EntranceHome home_;
};
