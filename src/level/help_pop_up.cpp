/*
 * Swaps the shown page on its first frame; unless the static flag is already raised, this needs
 * CityTaskScript::myScript published and CurrentLevel set.
 */
#include "level/help_pop_up.h"

#include "level/city_task_script.h"

void HelpPopUp::describe(eng::ClassInfo<HelpPopUp>& c) {
  c.name("HelpPopUp")
      .field("MyHelpUi", &HelpPopUp::MyHelpUi)
      .field("MissionUi", &HelpPopUp::MissionUi)
      .staticField("_popUpshown", &_popUpshown);
}

void HelpPopUp::onFirstFrame() {
  if (_popUpshown || CityTaskScript::myScript->CurrentLevel != 1) return;
  _popUpshown = true;
  MissionUi->setActive(false);
  MyHelpUi->setActive(true);
}
