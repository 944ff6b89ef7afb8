#pragma once
// The level page: one level at a time as a card with its number, picture, mission lines, coin
// reward and lock. Levels open one by one up to the stored "UnLckLevels1E". The previous and
// next buttons step through the fifteen levels (the menu controller dispatches them); the level
// shown lives in a process-wide static, so it is kept while the page is hidden.

#include <array>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"
#include "menu/page_entrance.h"

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

class LevelSelectionPage : public eng::Behaviour, public menu::EntranceParts {
 public:
  // 0 previous level, 1 next level, 2 lock badge, 3 play.
  std::array<eng::Ref<eng::ui::Button>, 4> ClickButtons;
  eng::Ref<eng::ui::Text> MissionNum_txt;
  // Each label's parent is the visible row.
  std::array<eng::Ref<eng::ui::Text>, 4> Missions_level;
  eng::Ref<eng::ui::Text> CoinsTxt;

  static inline eng::Static<eng::Ref<LevelSelectionPage>> mee;
  // The level shown, 1..15; the menu sets it to the highest open level when it starts.
  static inline eng::Static<int> CurrentLevel{1};

  static void describe(eng::ClassInfo<LevelSelectionPage>& c);

  void onShown() override;
  void onFirstFrame() override;

  void NextLevel();
  void PrevLevel();
  void CheckLevelStart();
};
