#pragma once
// The forest HUD's targets: the target line ("Target", then done " / " total) and one row per
// kind the level hunts with its kills against the required count, green once met. Kept current
// every frame from the tracker and the contact handler; arcade mode shows no targets.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class ForestTaskScript;
class DinoCollider_F;

namespace eng::ui {
class Text;
}

class ForestTargetBoard : public eng::Behaviour {
 public:
  eng::Ref<ForestTaskScript> Tasks;
  eng::Ref<DinoCollider_F> Kills;
  eng::Ref<eng::ui::Text> TargetLine;
  std::vector<eng::Ref<eng::ui::Text>> Rows;  // hidden when unused

  static void describe(eng::ClassInfo<ForestTargetBoard>& c);

  void onFrame() override;

 private:
  void showRows();
};
