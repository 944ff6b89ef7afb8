#include "menu/level_selection_page.h"

#include <algorithm>

#include "engine/core/required.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/level_table.h"
#include "menu/menu_script.h"
#include "menu/wallet.h"
#include "state/my_gameprefs.h"

void LevelSelectionPage::describe(eng::ClassInfo<LevelSelectionPage>& c) {
  c.name("LevelSelectionPage")
      .call("NextLevel", &LevelSelectionPage::NextLevel)
      .call("PrevLevel", &LevelSelectionPage::PrevLevel)
      .call("CheckLevelStart", &LevelSelectionPage::CheckLevelStart)
      .field("val", menu::entranceDistance<LevelSelectionPage>())
      .field("MissionNum_txt", &LevelSelectionPage::MissionNum_txt)
      .field("CoinsTxt", &LevelSelectionPage::CoinsTxt)
      .staticField("CurrentLevel", &CurrentLevel)
      .instance("mee", &mee);
}

void LevelSelectionPage::onShown() {
  // Published when shown too, so the buttons find the page from its first frame on.
  mee = *this;
  CoinsTxt->setText(std::to_string(menu::wallet::balance()));
  playEntrance({.order = menu::EntranceOrder::Cascade, .firstDelay = 0.8f, .rightOffset = 1600});
  CheckLevelStart();
}

void LevelSelectionPage::onFirstFrame() {
  mee = *this;
}

// The buttons stop at the first and the last level; the steps keep to them as well, so a
// level outside the table is never shown or started.
void LevelSelectionPage::NextLevel() {
  CurrentLevel = std::min(CurrentLevel + 1, level::kLevelCount);
  CheckLevelStart();
}

void LevelSelectionPage::PrevLevel() {
  CurrentLevel = std::max(CurrentLevel - 1, 1);
  CheckLevelStart();
}

void LevelSelectionPage::CheckLevelStart() {
  // The open-level count reaches 16 once the last level is done: the card then shows level 15.
  CurrentLevel = std::clamp(CurrentLevel.value(), 1, level::kLevelCount);
  const int shown = CurrentLevel;
  const int open = eng::prefs().getInt(MyGameprefs::UnLckLevels1);
  const bool locked = open < shown;
  const MenuScript::Leveldata& entry =
      MenuScript::MissionsInLevel().at(static_cast<std::size_t>(shown - 1));

  MissionNum_txt->setText("Mission " + std::to_string(shown));
  for (std::size_t row = 0; row < Missions_level.size(); ++row) {
    const std::string& line = entry.MissionData.at(row);
    Missions_level[row]->setText(line);
    eng::requireParent(Missions_level[row]->gameObject()).setActive(!line.empty() && !locked);
  }
  ClickButtons[0]->setInteractable(shown != 1);
  ClickButtons[1]->setInteractable(shown != level::kLevelCount);
  ClickButtons[2]->gameObject().setActive(locked);
  ClickButtons[3]->setInteractable(!locked);

  MenuScript& menu = *MenuScript::myScript;
  menu.Level_imge->setSprite(entry.lvlimage);
  menu.Levelreward_txt->setText("Reward : <color=#FF0000FF>" + std::to_string(shown * 300) +
                                "</color> coins");
}
