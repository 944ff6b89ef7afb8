/*
 * On Escape, tries three buttons by name in order and stops at the first that clickButton reports
 * as clicked.
 */
#include "menu/menu_back_key.h"

#include "engine/core/current_world.h"
#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/ui/ui_queries.h"

void MenuBackKey::onFrame() {
  if (!eng::input().keyDown(eng::Key::Escape)) return;
  for (const char* button : {"CloseNoCash", "CloseDaily", "Back_btn"}) {
    if (eng::ui::clickButton(world(), button)) return;
  }
}
