#pragma once
// On a score marker that stays where it was made (its TextUPtween has neither flight): it pops in
// large, settles, rises a little from the hit and fades out on the way, and goes. Its start is
// kept inside a band of the screen, so that the rise ends clear of the HUD along the top and
// the controls along the bottom.
//
// Markers live in screen fractions: local x and y run 0..1 across the screen.

#include "engine/core/behaviour.h"

class TextUpRise : public eng::Behaviour {
 public:
  float Rise = 0.09f;    // how far up, in screen heights
  float Seconds = 0.9f;  // the whole life of the marker
  float Lowest = 0.3f;   // where a start may lie, in screen heights
  float Highest = 0.72f;
  float Margin = 0.1f;  // from the left and right edges, in screen widths

  static void describe(eng::ClassInfo<TextUpRise>& c);

  void onFirstFrame() override;
};
