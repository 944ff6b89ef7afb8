#pragma once
// The keyboard's Escape (the phone's back key on a desktop) does what the screen's close or
// Back button does: a popup closes first, else the page goes back. It presses the button
// itself, so the click gate and the sounds apply as to a tap.

#include "engine/core/behaviour.h"

class MenuBackKey : public eng::Behaviour {
 public:
  static void describe(eng::ClassInfo<MenuBackKey>& c) { c.name("MenuBackKey"); }

  void onFrame() override;
};
