#include "menu/text_up_rise.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/tween/tweens.h"

namespace {

constexpr float kPopScale = 1.6f;
constexpr float kPopSeconds = 0.18f;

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
  eng::tween::fadeTo(marker, Options()
                                 .set("alpha", 0)
                                 .set("delay", Seconds * 0.45f)
                                 .set("time", Seconds * 0.55f)
                                 .set("easetype", "linear"));
  eng::destroy(marker, Seconds + 0.05f);
}
