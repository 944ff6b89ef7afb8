/*
 * Notes the blast as a hazard, then shakes the view by an amount that falls linearly with
 * distance.
 */
#include "dino/shake_on_show.h"

#include <algorithm>

#include "dino/dino_controller.h"
#include "dino/hit_feedback.h"
#include "dino/hurt_feedback.h"
#include "engine/core/current_world.h"

void ShakeOnShow::describe(eng::ClassInfo<ShakeOnShow>& c) {
  c.name("ShakeOnShow")
      .field("Strength", &ShakeOnShow::Strength)
      .field("Reach", &ShakeOnShow::Reach);
}

void ShakeOnShow::onShown() {
  // Comes before the early return, so the hazard is noted even when no shake can follow.
  HurtFeedback::NoteHazard(transform().position());
  HitFeedback* feedback = HitFeedback::myScript.get();
  DinoController* dino = DinoController::myScript.get();
  if (!feedback || !dino || Reach <= 0) return;
  const float away = glm::distance(transform().position(), dino->transform().position());
  // At Reach 90, a blast 45 units away gives 0.5.
  const float falloff = std::clamp(1 - away / Reach, 0.0f, 1.0f);
  if (falloff > 0) feedback->Shake(Strength * falloff);
}
