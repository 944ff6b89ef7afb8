/*
 * Scales the three rates once, overwriting the fields themselves, then applies the same turn in
 * every frame.
 */
#include "menu/rotate_component.h"

#include "engine/core/current_world.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

void rotateComponent::describe(eng::ClassInfo<rotateComponent>& c) {
  c.name("rotateComponent")
      .field("xx", &rotateComponent::xx)
      .field("yy", &rotateComponent::yy)
      .field("zz", &rotateComponent::zz)
      .field("speed", &rotateComponent::speed);
}

void rotateComponent::onFirstFrame() {
  // With speed 2 and a first frame of 0.02 s the step is 0.04, so an xx of 90 becomes 3.6 degrees
  // per frame.
  const float step = speed * eng::time().delta();
  xx *= step;
  yy *= step;
  zz *= step;
}

void rotateComponent::onFrame() {
  transform().rotate({xx, yy, zz});
}
