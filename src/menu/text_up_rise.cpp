/*
 * Puts a newly started marker inside its allowed band, moves it off the marker before it, then
 * starts its pop, rise and fade as tweens and schedules its removal. All of this happens once, in
 * the first frame, and the tweens carry the motion from there. Markers share one record of the
 * latest start, so the order in which they start decides how they stack.
 */
#include "menu/text_up_rise.h"

#include <algorithm>

#include "engine/core/current_world.h"
#include "engine/tween/tweens.h"

namespace {

constexpr float kPopScale = 1.6f;
constexpr float kPopSeconds = 0.18f;
// Markers started this close in time and place stack up instead of printing over each other.
constexpr double kStackSeconds = 0.3;
constexpr float kStackNear = 0.08f;
constexpr eng::vec2 kStackStep{0.035f, 0.05f};

struct LastStart {
  // The far-off start values make the first marker count as the beginning of a new stack.
  eng::vec2 at{-1};
  double when = -1e9;
  int stacked = 0;
};
LastStart& lastStart() {
  static LastStart last;
  return last;
}

// Where a marker starting at `at` goes so that it stays readable beside the one before.
eng::vec2 unstacked(eng::vec2 at) {
  LastStart& last = lastStart();
  const double now = eng::time().unscaledTime();
  const bool onTop = now - last.when < kStackSeconds && glm::distance(at, last.at) < kStackNear;
  last.stacked = onTop ? last.stacked + 1 : 0;
  // The anchor stays at the first marker of a stack, while the time moves on with each one. A
  // stack therefore goes on as long as each marker follows the last within 0.3 seconds.
  if (!onTop) last.at = at;
  last.when = now;
  // Sides alternate and the offset grows with the count. Three quick markers at one spot get
  // offsets of (0, 0), (0.035, 0.05) and (-0.07, 0.1).
  const float side = last.stacked % 2 ? 1.0f : -1.0f;
  return at + eng::vec2(kStackStep.x * side, kStackStep.y) * static_cast<float>(last.stacked);
}

}  // namespace

void TextUpRise::describe(eng::ClassInfo<TextUpRise>& c) {
  c.name("TextUpRise")
      .field("Rise", &TextUpRise::Rise)
      .field("Seconds", &TextUpRise::Seconds)
      .field("Lowest", &TextUpRise::Lowest)
      .field("Highest", &TextUpRise::Highest)
      .field("Margin", &TextUpRise::Margin);
}

void TextUpRise::onFirstFrame() {
  using eng::tween::Options;
  eng::GameObject& marker = gameObject();
  eng::Transform& place = transform();
  eng::vec3 start = place.localPosition();
  start.x = std::clamp(start.x, Margin, 1 - Margin);
  start.y = std::clamp(start.y, Lowest, Highest);
  const eng::vec2 spread = unstacked({start.x, start.y});
  start.x = spread.x;
  // Stacking only ever raises y, so only the upper limit has to be applied again.
  start.y = std::min(spread.y, Highest);
  place.setLocalPosition(start);

  const eng::vec3 size = place.localScale();
  eng::tween::scaleFrom(marker, Options()
                                    .set("scale", size * kPopScale)
                                    .set("time", kPopSeconds)
                                    .set("easetype", "easeOutBack"));
  eng::tween::moveTo(marker, Options()
                                 .set("y", start.y + Rise)
                                 .set("islocal", true)
                                 .set("time", Seconds)
                                 .set("easetype", "easeOutCubic"));
  // The fade waits for 45% of the life and takes the other 55%, so it ends together with the rise:
  // at 0.9 seconds, 0.405 + 0.495.
  eng::tween::fadeTo(marker, Options()
                                 .set("alpha", 0)
                                 .set("delay", Seconds * 0.45f)
                                 .set("time", Seconds * 0.55f)
                                 .set("easetype", "linear"));
  // The small extra delay lets the tweens reach their end before the object goes.
  eng::destroy(marker, Seconds + 0.05f);
}
