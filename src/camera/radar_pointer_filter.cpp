/*
 * Thins out the arrows left enabled for the frame, in one pass over Radars that keeps a running
 * minimum distance. An arrow that beats the minimum hides the previous best, and any other is
 * hidden on the spot, so at most one listed arrow stays on. Nothing here switches an arrow back
 * on.
 */
#include "camera/radar_pointer_filter.h"

#include <limits>

#include "camera/radar_handler.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/scene/sprite_renderer.h"

namespace {

// The pointer's arrow: the sprite on its first child's first child, when it has one.
eng::SpriteRenderer* arrowOf(const RadarHandler& radar) {
  const eng::GameObject* pointer = radar.RadarRef.get();
  if (!pointer || pointer->isDestroying()) return nullptr;
  const eng::Transform& at = pointer->transform();
  if (at.childCount() == 0 || at.child(0).childCount() == 0) return nullptr;
  return at.child(0).child(0).gameObject().getComponent<eng::SpriteRenderer>();
}

}  // namespace

void RadarPointerFilter::describe(eng::ClassInfo<RadarPointerFilter>& c) {
  c.name("RadarPointerFilter").field("Radars", &RadarPointerFilter::Radars);
}

void RadarPointerFilter::onLateFrame() {
  eng::SpriteRenderer* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (const eng::Ref<RadarHandler>& ref : Radars) {
    const RadarHandler* radar = ref.get();
    if (!radar || !radar->MissionIcon.get()) continue;
    eng::SpriteRenderer* arrow = arrowOf(*radar);
    // A sprite from arrowOf() also proves that RadarRef is set, which the distance below relies
    // on.
    if (!arrow || !arrow->enabled()) continue;
    const float distance = glm::distance(radar->MissionIcon->transform().position(),
                                         radar->RadarRef->transform().position());
    // With distances 90, 70 and 80 the second arrow hides the first and the third hides itself; on
    // a tie the earlier entry wins.
    if (distance < nearestDistance) {
      if (nearest) nearest->setEnabled(false);
      nearest = arrow;
      nearestDistance = distance;
    } else {
      arrow->setEnabled(false);
    }
  }
}
