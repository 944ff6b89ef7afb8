/*
 * Configures a horizontal drag strip with a thumb and registers its switch and shared instance by
 * name.
 */
#include "menu/daily_reward_scroll.h"

void DailyReward_Scroll::describe(eng::ClassInfo<DailyReward_Scroll>& c) {
  c.name("DailyReward_Scroll")
      .field("Is_DailRewardPage", &DailyReward_Scroll::Is_DailRewardPage)
      .instance("myScript", &myScript);
}

DragStrip::Rules DailyReward_Scroll::rules() const {
  // The negative factor opposes the strip: Offset 0.1 gives a thumb step of -0.065 times
  // IndicatorScale.
  return {.axis = 0,
          .decay = 0.75f,
          .hasIndicator = true,
          .indicatorLow = 0.35f,
          .indicatorHigh = 0.58f,
          .indicatorFactor = -0.65f,
          .indicatorFar = 0.59f,
          .indicatorNear = 0.36f};
}
