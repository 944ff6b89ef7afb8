#pragma once
// The dinosaur page's column of dinosaur cards, along y, with a scroll bar thumb.

#include "engine/core/static_field.h"
#include "menu/drag_strip.h"

class Upgrade_Scroll : public DragStrip {
 public:
  bool Is_UpgradePage = false;

  static inline eng::Static<eng::Ref<Upgrade_Scroll>> myScript;

  static void describe(eng::ClassInfo<Upgrade_Scroll>& c);

  void onFirstFrame() override { myScript = *this; }

 protected:
  Rules rules() const override;
  bool stripActive() const override { return Is_UpgradePage; }
};
