/*
 * When the blast is shown, the parent's box collider takes `RubbleCentre` and `RubbleSize` as its
 * new shape; without a parent or a box nothing changes.
 */
#include "opponents/rubble_collider.h"

#include "engine/core/components.h"
#include "engine/physics/box_collider.h"

void RubbleCollider::describe(eng::ClassInfo<RubbleCollider>& c) {
  c.name("RubbleCollider")
      .field("RubbleCentre", &RubbleCollider::RubbleCentre)
      .field("RubbleSize", &RubbleCollider::RubbleSize);
}

void RubbleCollider::onShown() {
  const eng::Transform* statue = transform().parent();
  if (!statue) return;
  if (auto* box = statue->gameObject().getComponent<eng::BoxCollider>()) {
    box->setCenter(RubbleCentre);
    box->setSize(RubbleSize);
  }
}
