/*
 * Reads the wallet anew whenever the page is shown, while the rate-button check and the entrance
 * run once, in the first frame.
 */
#include "menu/menupage.h"

#include "engine/settings/current_prefs.h"
#include "engine/ui/text.h"
#include "menu/wallet.h"

void Menupage::describe(eng::ClassInfo<Menupage>& c) {
  c.name("Menupage")
      .field("val", menu::entranceDistance<Menupage>())
      .field("CoinsTxt", &Menupage::CoinsTxt)
      .field("rateBtn", &Menupage::rateBtn);
}

void Menupage::onShown() {
  // A showing that comes before the first frame is skipped, because onFirstFrame writes the
  // balance itself.
  if (started_) CoinsTxt->setText(std::to_string(menu::wallet::balance()));
}

void Menupage::onFirstFrame() {
  started_ = true;
  CoinsTxt->setText(std::to_string(menu::wallet::balance()));
  if (eng::prefs().getString("rated") == "true") rateBtn->setActive(false);
  playEntrance({.order = menu::EntranceOrder::DropsFirst,
                .firstDelay = 0.1f,
                .downDelay = 1.0f,
                .rightOffset = 1000});
}
