#include "level/level_fail_page.h"

#include "level/level_departures.h"
#include "menu/menu_script.h"
#include "menu/page_entrance.h"

void LevelFailPage::describe(eng::ClassInfo<LevelFailPage>& c) {
  c.name("LevelFailPage")
      .call("ButtonClicks", &LevelFailPage::ButtonClicks)
      .field("val", &LevelFailPage::val);
}

void LevelFailPage::onShown() {
  menu::playEntrance(val, {movefrom_obj, scalefrom_obj, fromLeft_obj, fromDown_obj, fromRight_obj},
                     {.firstDelay = 0.1f, .downDelay = 1.0f, .rightOffset = 1000}, home_);
}

void LevelFailPage::ButtonClicks(eng::GameObject& button) {
  if (button.name() == "Retrylevel") {
    level::playButtonSound();
    level::backToMenuThroughLoading();
    level::showInterstitial();
  }
  if (button.name() == "Home") {
    MenuScript::ComingForLevels = true;
    level::playButtonSound();
    level::backToMenuThroughLoading();
    level::showInterstitial();
  }
}
