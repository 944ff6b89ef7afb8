/*
 * Sets up a horizontal strip without an indicator; DragStrip does the moving while Is_LevelSel is
 * true.
 */
#include "menu/level_scroll.h"

void LevelScroll::describe(eng::ClassInfo<LevelScroll>& c) {
  c.name("LevelScroll")
      .field("Is_LevelSel", &LevelScroll::Is_LevelSel)
      .instance("myScript", &myScript);
}

DragStrip::Rules LevelScroll::rules() const {
  return {.axis = 0, .decay = 0.75f};
}
