/*
 * Throws the referenced body once, on the first frame, with a fixed spin and push.
 */
#include "dino/apply_force_obj.h"

#include "engine/core/current_world.h"
#include "engine/physics/physics_types.h"

void ApplyForce_obj::describe(eng::ClassInfo<ApplyForce_obj>& c) {
  c.name("ApplyForce_obj").field("obj", &ApplyForce_obj::obj);
}

void ApplyForce_obj::onFirstFrame() {
  // Comes first because a kinematic body ignores forces.
  obj->setKinematic(false);
  obj->setAngularVelocity({5, 3, -6});
  obj->addForce({250, 1000, 0}, eng::ForceMode::Force);
}
