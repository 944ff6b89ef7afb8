/*
 * Moves a strip along one axis: on an active frame follow turns the pointer into Offset, the strip
 * and its indicator step by it, and pullBack eases back what has reached a limit. Subclasses
 * supply the numbers through rules() and the switch through stripActive(). The order matters,
 * since pullBack judges the position after this frame's step.
 */
#include "menu/drag_strip.h"

#include <algorithm>

#include "engine/core/current_world.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"

namespace {

constexpr float kPixelsToOffset = 0.001f;
constexpr float kStripPull = 12;
constexpr float kIndicatorPull = 10;

}  // namespace

void DragStrip::onFrame() {
  // While the strip is off nothing runs, the decay included, so Offset keeps its value until it is
  // on again.
  if (!stripActive()) return;
  const Rules r = rules();
  follow(r);
  DragableObj->transform().setPosition([&] {
    eng::vec3 at = DragableObj->transform().position();
    at[r.axis] += Offset * static_cast<float>(SpeedScroll);
    return at;
  }());
  if (r.hasIndicator) moveIndicator(r);
  pullBack(r);
}

void DragStrip::follow(const Rules& r) {
  const eng::Input& in = eng::input();
  const float pointer = in.pointerPosition()[r.axis];
  if (in.pointerDown(0)) {
    // Starting from the press point makes the first drag step count only the movement since the
    // press.
    Init_X = pointer;
    MouseClickDown = true;
  }
  if (in.pointerUp(0)) {
    MouseClickDown = false;
    Is_OnTexture = false;
    Offset *= r.decay;
  } else if (MouseClickDown && Is_OnTexture) {
    Diff_Y = pointer - Init_X;
    Init_X = pointer;
    Offset = Diff_Y * kPixelsToOffset;
  } else {
    Offset *= r.decay;
  }
}

void DragStrip::moveIndicator(const Rules& r) {
  eng::Transform& thumb = ScrollerObj->transform();
  const float local = thumb.localPosition()[r.axis];
  const float world = thumb.position()[r.axis];
  if (local < r.indicatorLow * IndicatorScale || world > r.indicatorHigh * IndicatorScale) return;
  eng::vec3 at = thumb.position();
  at[r.axis] += Offset * r.indicatorFactor * IndicatorScale;
  thumb.setLocalPosition(at);
}

void DragStrip::pullBack(const Rules& r) {
  // Capped at 1 so a long frame lands on the limit and not beyond it: a delta of 0.1 would
  // otherwise give 1.2.
  const float rate = std::min(1.0f, eng::time().delta() * kStripPull);
  const float indicatorRate = std::min(1.0f, eng::time().delta() * kIndicatorPull);
  // With farEndIsAbove false the far end is the smaller number: at -12 with Maxlimit -10 and rate
  // 0.2, the strip goes to -11.6.
  const auto pastFar = [&](float a) { return r.farEndIsAbove ? a >= Maxlimit : a <= Maxlimit; };
  const auto pastNear = [&](float a) { return r.farEndIsAbove ? a <= Minlimit : a >= Minlimit; };

  if (pastFar(along(DragableObj->transform().position(), r))) {
    pullTowards(*DragableObj, Maxlimit, rate, r);
    if (r.hasIndicator) {
      pullTowards(*ScrollerObj, r.indicatorFar * IndicatorScale, indicatorRate, r);
    }
  }
  if (pastNear(along(DragableObj->transform().position(), r))) {
    pullTowards(*DragableObj, Minlimit, rate, r);
    if (r.hasIndicator) {
      pullTowards(*ScrollerObj, r.indicatorNear * IndicatorScale, indicatorRate, r);
    }
  }
}

float DragStrip::along(eng::vec3 position, const Rules& r) const {
  return position[r.axis];
}

void DragStrip::pullTowards(eng::GameObject& object, float target, float rate, const Rules& r) {
  eng::vec3 at = object.transform().position();
  at[r.axis] += (target - at[r.axis]) * rate;
  object.transform().setPosition(at);
}
