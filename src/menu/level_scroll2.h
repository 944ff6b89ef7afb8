#pragma once
// The level page's second strip, along x; it works only while its scene value is on (the menu
// controller can switch it off).

#include "engine/core/static_field.h"
#include "menu/drag_strip.h"

class LevelScroll2 : public DragStrip {
 public:
  bool Is_LevelSel2 = false;

  static inline eng::Static<eng::Ref<LevelScroll2>> myScript;

  static void describe(eng::ClassInfo<LevelScroll2>& c);

  void onFirstFrame() override { myScript = *this; }

 protected:
  Rules rules() const override;
  bool stripActive() const override { return Is_LevelSel2; }
};
