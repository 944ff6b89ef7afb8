#include "autoplay/driver.h"

#include <algorithm>
#include <cmath>

#include "autoplay/hands.h"

namespace autoplay {

using eng::vec2;

namespace {

constexpr float kSpinFrom = 70;      // degrees off: turn on the spot
constexpr float kSpinNearFrom = 35;  // ... or this much when the point is close
constexpr float kNear = 25;
constexpr float kSpinDone = 15;
constexpr float kForestSpinNearFrom = 15;
constexpr float kForestNear = 40;
// City stick: sideways past this turns; past kRunBoost it runs as well.
constexpr float kCityTurnFrom = 0.31f;
constexpr float kCityRunBoost = 0.35f;
// Progress checks: less than this many units in this many seconds while walking is stuck.
constexpr double kCheckEvery = 1.5;
constexpr float kStuckWithin = 2.0f;
// Backing off: turn away for the first part, then walk on for the rest.
constexpr double kTurnAwayFor = 1.2;
constexpr double kBackOffFor = 2.4;

float headingTo(const Pose& me, vec2 point) {
  return turnBetween(headingOf(me.facing), headingOf(point - flat(me.position)));
}

}  // namespace

void Driver::hold(float vertical, float horizontal, Hands& hands) {
  if (controls_ == Controls::CityStick) {
    hands.stick("Vertical", vertical);
    hands.stick("Horizontal", horizontal);
    if (vertical > 0.1f) standingTurn_ = false;
    if (vertical < -0.1f) standingTurn_ = true;
    return;
  }
  hands.key("up", vertical > 0.1f);
  hands.key("down", vertical < -0.1f);
  hands.key("left", horizontal < -0.2f);
  hands.key("right", horizontal > 0.2f);
}

void Driver::forward(float pace, float turn, Hands& hands) {
  float horizontal = 0;
  if (controls_ == Controls::CityStick) {
    // Small errors get the gentlest turn; a run's boost only for sharp ones.
    if (std::abs(turn) > 3) {
      horizontal = std::clamp(turn / 30.0f, -1.0f, 1.0f);
      if (std::abs(horizontal) < kCityTurnFrom) horizontal = std::copysign(kCityTurnFrom, turn);
      if (std::abs(turn) < 20 && std::abs(horizontal) > kCityRunBoost) {
        horizontal = std::copysign(kCityRunBoost - 0.01f, turn);
      }
    }
    hold(0.15f + 0.85f * pace, horizontal, hands);
  } else {
    if (std::abs(turn) > 4) horizontal = turn > 0 ? 1.0f : -1.0f;
    hold(pace, horizontal, hands);
  }
}

void Driver::spin(float turn, Hands& hands) {
  // Past 150 degrees either way round is as good: keep turning the way it turns already.
  if (spinSide_ == 0 || std::abs(turn) < 150) spinSide_ = turn > 0 ? 1.0f : -1.0f;
  const float side = spinSide_;
  if (controls_ == Controls::CityStick) {
    // Pull back once so that sideways turns on the spot, then only sideways.
    if (!standingTurn_) {
      hold(-0.2f, side, hands);
    } else {
      hold(0, side * std::clamp(std::abs(turn) / 40.0f, 0.4f, 1.0f), hands);
    }
  } else {
    hold(0, std::abs(turn) > 3 ? side : 0.0f, hands);
  }
}

void Driver::toward(const Pose& me, vec2 point, float pace, Hands& hands, double now) {
  if (escaping(now)) {
    backOff(hands, now);
    return;
  }
  const float turn = headingTo(me, point);
  const float distance = glm::length(point - flat(me.position));
  // The forest dinosaur turns slower and runs faster: close by, it turns first.
  const bool forest = controls_ == Controls::ForestKeys;
  const float nearFrom = forest ? kForestSpinNearFrom : kSpinNearFrom;
  const float near = forest ? kForestNear : kNear;
  const bool wide = std::abs(turn) > kSpinFrom || (std::abs(turn) > nearFrom && distance < near);
  spinning_ = wide || (spinning_ && std::abs(turn) > kSpinDone);
  if (!spinning_) spinSide_ = 0;
  if (spinning_) {
    spin(turn, hands);
    lastCheck_ = -1;
    return;
  }
  forward(pace, turn, hands);
  if (stuck(me, now, true)) {
    escapeFrom_ = now;
    escapeUntil_ = now + kBackOffFor;
    ++escapes_;
    backOff(hands, now);
  }
}

bool Driver::face(const Pose& me, vec2 point, Hands& hands, float within) {
  const float turn = headingTo(me, point);
  lastCheck_ = -1;
  if (std::abs(turn) <= within) {
    hold(0, 0, hands);
    spinSide_ = 0;
    return true;
  }
  spin(turn, hands);
  return false;
}

void Driver::stop(Hands& hands) {
  hold(0, 0, hands);
  lastCheck_ = -1;
}

bool Driver::stuck(const Pose& me, double now, bool walking) {
  if (!walking || lastCheck_ < 0) {
    lastCheck_ = walking ? now : -1;
    lastAt_ = me.position;
    return false;
  }
  if (now - lastCheck_ < kCheckEvery) return false;
  const float moved = glm::length(flat(me.position) - flat(lastAt_));
  lastCheck_ = now;
  lastAt_ = me.position;
  return moved < kStuckWithin;
}

// Turns away from what it walked into (alternating sides), then walks on.
void Driver::backOff(Hands& hands, double now) {
  const float side = escapes_ % 2 ? 1.0f : -1.0f;
  if (now - escapeFrom_ < kTurnAwayFor) {
    if (controls_ == Controls::ForestKeys) {
      hold(-1, side, hands);  // the forest dinosaur can back up
    } else {
      spin(side * 90, hands);
    }
    return;
  }
  forward(0.5f, 0, hands);
  lastCheck_ = -1;
}

}  // namespace autoplay
