/*
 * Picks one of two end points from the flags, then hands fading, flight and removal to timed
 * engine calls made together in the first frame, so nothing here runs per frame.
 */
#include "menu/text_u_ptween.h"

#include "engine/core/current_world.h"
#include "engine/tween/tweens.h"

namespace {

// In seconds; longer than the tweens, which are over after about 1.01 s, so removal does not cut
// the flight short.
constexpr float kLifetime = 5;

}  // namespace

void TextUPtween::describe(eng::ClassInfo<TextUPtween>& c) {
  c.name("TextUPtween")
      .field("Is_Pos1", &TextUPtween::Is_Pos1)
      .field("Is_Pos2", &TextUPtween::Is_Pos2);
}

void TextUPtween::onFirstFrame() {
  // Is_Pos1 wins when both flags are set.
  if (Is_Pos1) {
    fly(0.615f, 0.9175f);
  } else if (Is_Pos2) {
    fly(0.405f, 0.925f);
  }
}

// Three tweens start together: visible at once, fading out from 0.5 s to 1 s, and a 1 s flight
// in screen fractions.
void TextUPtween::fly(float x, float y) {
  using eng::tween::Options;
  eng::GameObject& marker = gameObject();
  eng::tween::fadeTo(
      marker, Options().set("alpha", 1).set("time", 0).set("delay", 0).set("easetype", "linear"));
  eng::tween::fadeTo(
      marker,
      Options().set("alpha", 0).set("time", 0.5f).set("delay", 0.5f).set("easetype", "linear"));
  // The 0.01 s delay makes the flight end at 1.01 s, just after the fade has reached zero.
  eng::tween::moveTo(marker, Options()
                                 .set("x", x)
                                 .set("y", y)
                                 .set("time", 1)
                                 .set("islocal", true)
                                 .set("delay", 0.01f)
                                 .set("easetype", "easeOutSine"));
  eng::destroy(marker, kLifetime);
}
