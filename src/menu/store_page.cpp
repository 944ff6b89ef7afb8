#include "menu/store_page.h"

#include "engine/ui/text.h"
#include "menu/wallet.h"

void StorePage::describe(eng::ClassInfo<StorePage>& c) {
  c.name("StorePage").field("val", &StorePage::val).field("CoinsTxt", &StorePage::CoinsTxt);
}

void StorePage::onShown() {
  CoinsTxt->setText(std::to_string(menu::wallet::balance()));
  menu::playEntrance(
      val, {movefrom_obj, scalefrom_obj, fromLeft_obj, fromDown_obj, fromRight_obj},
      {.order = menu::EntranceOrder::Cascade, .firstDelay = 0.5f, .rightOffset = 1000}, home_);
}
