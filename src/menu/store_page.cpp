/*
 * Replays the entrance on every showing, which works because each part is first put back at its
 * recorded rest place.
 */
#include "menu/store_page.h"

#include "engine/ui/text.h"
#include "menu/wallet.h"

void StorePage::describe(eng::ClassInfo<StorePage>& c) {
  c.name("StorePage")
      .field("val", menu::entranceDistance<StorePage>())
      .field("CoinsTxt", &StorePage::CoinsTxt);
}

void StorePage::onShown() {
  CoinsTxt->setText(std::to_string(menu::wallet::balance()));
  // downDelay stays at its default, since the Cascade order does not read it.
  playEntrance({.order = menu::EntranceOrder::Cascade, .firstDelay = 0.5f, .rightOffset = 1000});
}
