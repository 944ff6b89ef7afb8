#pragma once
// Lets scene controls ask for the banner, an interstitial or a rewarded ad.

#include "engine/core/behaviour.h"

class Dummyadscall : public eng::Behaviour {
 public:
  static void describe(eng::ClassInfo<Dummyadscall>& c);

  void onFirstFrame() override;
  void dummymenuad();
  void dummyrewardad();
};
