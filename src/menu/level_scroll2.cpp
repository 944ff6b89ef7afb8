/*
 * Sets up another horizontal strip without an indicator, switched by its own flag, Is_LevelSel2.
 */
#include "menu/level_scroll2.h"

void LevelScroll2::describe(eng::ClassInfo<LevelScroll2>& c) {
  c.name("LevelScroll2")
      .field("Is_LevelSel2", &LevelScroll2::Is_LevelSel2)
      .instance("myScript", &myScript);
}

DragStrip::Rules LevelScroll2::rules() const {
  return {.axis = 0, .decay = 0.75f};
}
