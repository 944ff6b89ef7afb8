/*
 * Plays the entrance animation whenever the page is shown and routes its two buttons, told apart
 * by object name, out of the level.
 */
#include "level/level_fail_page.h"

#include "level/level_departures.h"
#include "menu/menu_script.h"
#include "menu/page_entrance.h"

void LevelFailPage::describe(eng::ClassInfo<LevelFailPage>& c) {
  c.name("LevelFailPage")
      .call("ButtonClicks", &LevelFailPage::ButtonClicks)
      .field("val", menu::entranceDistance<LevelFailPage>());
}

void LevelFailPage::onShown() {
  playEntrance({.firstDelay = 0.1f, .downDelay = 1.0f, .rightOffset = 1000});
}

void LevelFailPage::ButtonClicks(eng::GameObject& button) {
  if (button.name() == "Retrylevel") {
    level::playButtonSound();
    level::backToMenuThroughLoading();
    level::showInterstitial();
  }
  if (button.name() == "Home") {
    // backToMenuThroughLoading sets this flag as well, so both buttons leave with the same state.
    MenuScript::ComingForLevels = true;
    level::playButtonSound();
    level::backToMenuThroughLoading();
    level::showInterstitial();
  }
}
