/*
 * Passes the button's named call on to the shared ad manager.
 */
#include "menu/moreg.h"

#include "ads/ad_manager.h"

void moreg::describe(eng::ClassInfo<moreg>& c) {
  c.name("moreg").call("Moregames", &moreg::Moregames);
}

void moreg::Moregames() {
  AdManager::_Instance->ShowMoregames();
}
