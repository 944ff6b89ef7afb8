/*
 * Pays for a finished level and shows how the sum was made up. Showing the page publishes it,
 * starts its entrance, clears the completion flag and then runs the payment, which reads level and
 * score through the theme functions. The buttons afterwards leave through the menu or replay the
 * scene.
 */
#include "level/levelcompletepage.h"

#include "dino/dino_collider.h"
#include "engine/core/current_world.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/text.h"
#include "level/level_departures.h"
#include "level/level_table.h"
#include "level/level_theme.h"
#include "menu/page_entrance.h"
#include "menu/wallet.h"
#include "state/my_gameprefs.h"

namespace level {

// 127 halves to 63, which is odd, so the result is 64; -3 halves to -1 and gives -2.
int halfRoundedToEven(int score) {
  const int half = score / 2;  // toward zero
  if (score % 2 == 0) return half;
  // An exact .5: go to whichever neighbour is even.
  const int away = score > 0 ? half + 1 : half - 1;
  // Testing the parity of `half` is enough, since `half` and `away` are neighbours and exactly one
  // of them is even.
  return half % 2 == 0 ? half : away;
}

// Level 3 with score 127 gives 900 + 64 = 964. Uses plain int arithmetic, so the caller must pass
// values whose product and sum fit.
int levelReward(int level, int score) {
  return level * 300 + halfRoundedToEven(score);
}

}  // namespace level

void Levelcompletepage::describe(eng::ClassInfo<Levelcompletepage>& c) {
  c.name("Levelcompletepage")
      .call("CheckCompleteStart", &Levelcompletepage::CheckCompleteStart)
      .call("updateRewardTxt", &Levelcompletepage::updateRewardTxt)
      .call("ButtonClicks", &Levelcompletepage::ButtonClicks)
      .field("val", menu::entranceDistance<Levelcompletepage>())
      .needs("CoinsTxt", &Levelcompletepage::CoinsTxt)
      .needs("LevelScore", &Levelcompletepage::LevelScore)
      .needs("Coinsearned", &Levelcompletepage::Coinsearned)
      .needs("RewardCoins", &Levelcompletepage::RewardCoins)
      .field("TotalEarned", &Levelcompletepage::TotalEarned)
      .instance("mee", &mee);
}

void Levelcompletepage::onShown() {
  mee = *this;
  playEntrance({.firstDelay = 0.1f, .downDelay = 1.0f, .rightOffset = 1000});
  level::clearLevelComplete(world());
  CheckCompleteStart();
}

// Each call adds to the wallet again, so it should run once per showing; onShown already does
// that.
void Levelcompletepage::CheckCompleteStart() {
  // The level number comes from stored progress: held to 32 bits, never wrapped.
  const int levelPart = eng::saturatedMultiply(level::currentLevel(world()), 300);
  const int scorePart = level::halfRoundedToEven(level::rewardScore(world()));
  // The shown parts are the same values that are summed, so the breakdown adds up unless the sum
  // hits the 32-bit limit.
  TotalEarned = eng::saturatedAdd(levelPart, scorePart);
  LevelScore->setText(std::to_string(levelPart));
  RewardCoins->setText(std::to_string(TotalEarned));
  Coinsearned->setText(std::to_string(scorePart));
  menu::wallet::add(TotalEarned);
  // Must come after the score was read above; otherwise the city's score part would be 0.
  DinoCollider::DamageScore = 0;
  // Read after the payment so the text includes it.
  CoinsTxt->setText(std::to_string(menu::wallet::balance()));
}

void Levelcompletepage::updateRewardTxt() {
  CoinsTxt->setText(std::to_string(eng::prefs().getInt(MyGameprefs::Coinns)));
}

void Levelcompletepage::ButtonClicks(eng::GameObject& button) {
  if (button.name() == "Nextlevel") {
    level::showInterstitial();
    // Levels 1 to 14 return to the menu; level 15 has no successor and is replayed.
    if (level::currentLevel(world()) < level::kLevelCount) {
      level::playButtonSound();
      level::backToMenuThroughLoading();
    } else {
      level::replayThisScene();
    }
  }
  if (button.name() == "charaselect") level::backToMenuThroughLoading();
}
