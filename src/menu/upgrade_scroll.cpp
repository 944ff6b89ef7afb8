/*
 * Gives the shared drag strip its settings for a vertical column with a scroll thumb, and
 * publishes the strip through myScript so that other code can reach it.
 */
#include "menu/upgrade_scroll.h"

void Upgrade_Scroll::describe(eng::ClassInfo<Upgrade_Scroll>& c) {
  c.name("Upgrade_Scroll")
      .field("Is_UpgradePage", &Upgrade_Scroll::Is_UpgradePage)
      .instance("myScript", &myScript);
}

DragStrip::Rules Upgrade_Scroll::rules() const {
  return {.axis = 1,
          .decay = 0.9f,
          .farEndIsAbove = true,
          .hasIndicator = true,
          .indicatorLow = 0.12f,
          .indicatorHigh = 0.5f,
          .indicatorFactor = -0.25f,
          .indicatorFar = 0.125f,
          .indicatorNear = 0.495f};
}
