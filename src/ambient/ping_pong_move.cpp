/*
 * Moves an object between two points fixed on the first frame, by a blend taken from the game
 * clock, so objects with equal speed swing in step.
 */
#include "ambient/ping_pong_move.h"

#include <algorithm>
#include <cmath>

#include "engine/core/components.h"
#include "engine/core/current_world.h"

void pingPongMove::describe(eng::ClassInfo<pingPongMove>& c) {
  c.name("pingPongMove")
      .field("speed", &pingPongMove::speed)
      .field("frictionFactor", &pingPongMove::frictionFactor)
      .field("factor", &pingPongMove::factor)
      .field("startPos", &pingPongMove::startPos)
      .field("endPos", &pingPongMove::endPos)
      .field("isTriggerControled", &pingPongMove::isTriggerControled);
}

void pingPongMove::onFirstFrame() {
  const eng::vec3 at = transform().localPosition();
  qStart = at + startPos;
  qEnd = at + endPos;
}

void pingPongMove::onFrame() {
  const auto t = static_cast<float>(eng::time().time());
  // Maps the sine to 0..1: with factor 1, sine 0 gives 0.5. With factor 2, sine 0.5 already gives
  // 1 and the clamp holds it there.
  const float c = std::clamp((factor * std::sin(t * speed) + 1) * 0.5f, 0.0f, 1.0f);
  transform().setLocalPosition(qStart + (qEnd - qStart) * c);
}
