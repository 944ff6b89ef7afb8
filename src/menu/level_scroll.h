#pragma once
// The level page's strip of level tiles, along x; the menu controller switches it on and off.

#include "engine/core/static_field.h"
#include "menu/drag_strip.h"

class LevelScroll : public DragStrip {
 public:
  bool Is_LevelSel = false;

  static inline eng::Static<eng::Ref<LevelScroll>> myScript;

  static void describe(eng::ClassInfo<LevelScroll>& c);

  void onFirstFrame() override { myScript = *this; }

 protected:
  Rules rules() const override;
  bool stripActive() const override { return Is_LevelSel; }
};
