/*
 * Shows one dinosaur at a time and lets the player step through the list, buy the one shown or
 * choose it. DinoCount is the shared position: the steps change it, CheckDinoStart redraws
 * everything from it, and buying and choosing act on it. Ownership and the choice are read from
 * the stored preferences whenever they are needed, so the page keeps no copy of them.
 */
#include "menu/upgarde_page.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/menu_script.h"
#include "menu/wallet.h"
#include "state/my_gameprefs.h"

void UpgardePage::describe(eng::ClassInfo<UpgardePage>& c) {
  c.name("UpgardePage")
      .call("CheckDinoStart", &UpgardePage::CheckDinoStart)
      .call("NextDino", &UpgardePage::NextDino)
      .call("PrevDino", &UpgardePage::PrevDino)
      .call("checkBuy", &UpgardePage::checkBuy)
      .call("charSelect", &UpgardePage::charSelect)
      .field("val", menu::entranceDistance<UpgardePage>())
      .field("DinoCount", &UpgardePage::DinoCount)
      .field("DinoPrice_txt", &UpgardePage::DinoPrice_txt)
      .field("DinoName_txt", &UpgardePage::DinoName_txt)
      .field("CoinsTxt", &UpgardePage::CoinsTxt)
      .instance("mee", &mee);
}

bool UpgardePage::locked(int position) {
  return eng::prefs().getString(MyGameprefs::DinoKey(position)) == "false";
}

// DinoCount is not reset here, so the page opens on whatever position it holds. The balance is
// written directly into this page's own label.
void UpgardePage::onShown() {
  CoinsTxt->setText(std::to_string(menu::wallet::balance()));
  mee = *this;
  playEntrance({.order = menu::EntranceOrder::Cascade, .firstDelay = 0.8f, .rightOffset = 1000});
  CheckDinoStart();
}

void UpgardePage::CheckDinoStart() {
  // DinoCount is a registered field and may hold any number, so it is brought into 0..9 before it
  // indexes the price and name arrays.
  DinoCount = std::clamp(DinoCount, 0, kDinoCount - 1);
  const int shown = DinoCount;
  const auto index = static_cast<std::size_t>(shown);
  MenuScript::myScript->DinoSelection(shown);
  DinoPrice_txt->setText(std::to_string(Dino_prices[index]));
  DinoName_txt->setText(DinoNames[index]);
  ClickButtons[0]->setInteractable(shown != 0);
  ClickButtons[1]->setInteractable(shown != kDinoCount - 1);
  showOwnership(locked(shown));
  // The mark is optional, and it shows only while the stored choice equals the position on
  // display.
  if (eng::GameObject* mark = SelectedMark.get()) {
    mark->setActive(eng::prefs().getInt(MyGameprefs::SelectedDino) == shown);
  }
}

// The buttons stop at the first and the last dinosaur; so do the steps.
void UpgardePage::NextDino() {
  // At the last position, 9 + 1 is held at 9, so a call that does not come from the button cannot
  // run past the list either.
  DinoCount = std::min(DinoCount + 1, kDinoCount - 1);
  CheckDinoStart();
}

void UpgardePage::PrevDino() {
  DinoCount = std::max(DinoCount - 1, 0);
  CheckDinoStart();
}

void UpgardePage::checkBuy() {
  const int shown = DinoCount;
  if (!locked(shown)) return;  // already owned: nothing to pay for
  const int price = Dino_prices[static_cast<std::size_t>(shown)];
  // The purchase and the payment are stored together inside buy. The buttons and labels change
  // only after it succeeds, so the page never shows an unpaid dinosaur as owned.
  if (!menu::wallet::buy(MyGameprefs::DinoKey(shown), price)) {
    MenuScript::myScript->Nocash_Ui->setActive(true);
    return;
  }
  showOwnership(false);
  menu::wallet::showBalance();
  if (eng::AudioSource* sound = BuySound.get()) sound->play();
}

// Only an owned dinosaur can be chosen: choosing must not hand out one that was never bought.
void UpgardePage::charSelect() {
  if (locked(DinoCount)) return;
  eng::prefs().setInt(MyGameprefs::SelectedDino, DinoCount);
  if (eng::GameObject* mark = SelectedMark.get()) mark->setActive(true);
}

// Sets both looks every time, so the result does not depend on which dinosaur was shown before.
void UpgardePage::showOwnership(bool isLocked) {
  ClickButtons[2]->gameObject().setActive(isLocked);
  ClickButtons[4]->gameObject().setActive(isLocked);
  ClickButtons[3]->gameObject().setActive(!isLocked);
}
