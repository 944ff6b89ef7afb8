#pragma once
// The level-complete page: each time it is shown it pays the level's reward (level x 300 plus
// half the level score, ties to even) into the wallet and shows the breakdown. Both buttons go
// back to the menu's dinosaur page; on the last level "Nextlevel" replays it instead.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"
#include "menu/page_entrance.h"

namespace eng::ui {
class Text;
}

class Levelcompletepage : public eng::Behaviour, public menu::EntranceParts {
 public:
  eng::Ref<eng::ui::Text> CoinsTxt;     // the wallet after payment
  eng::Ref<eng::ui::Text> LevelScore;   // level x 300
  eng::Ref<eng::ui::Text> Coinsearned;  // half the level score
  eng::Ref<eng::ui::Text> RewardCoins;  // the total
  int TotalEarned = 0;

  static inline eng::Static<eng::Ref<Levelcompletepage>> mee;

  static void describe(eng::ClassInfo<Levelcompletepage>& c);

  void onShown() override;
  void CheckCompleteStart();
  void updateRewardTxt();
  void ButtonClicks(eng::GameObject& button);
};

namespace level {
// Half of `score`, rounded to the nearest integer with ties to the even one (125 gives 62).
int halfRoundedToEven(int score);
// The reward for completing `level` with `score`: level x 300 + half the score.
int levelReward(int level, int score);
}  // namespace level
