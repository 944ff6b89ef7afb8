#pragma once
// Small worlds for the physics tests: a ground slab, boxes, and helpers that step and gather
// the events of several steps.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"

namespace eng::test {

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override { setLogEcho(false); }

  // A 100 x 1 x 100 slab whose top is at y = 0.
  ColliderId addGround(std::uint64_t owner = 1) {
    BoxDesc ground;
    ground.size = {100, 1, 100};
    ground.pose.position = {0, -0.5f, 0};
    ground.owner = owner;
    return world.addBox(ground);
  }

  ColliderId addStaticBox(vec3 position, vec3 size = vec3(1), std::uint64_t owner = 0,
                          bool trigger = false, int layer = 0) {
    BoxDesc box;
    box.size = size;
    box.pose.position = position;
    box.owner = owner;
    box.trigger = trigger;
    box.layer = layer;
    return world.addBox(box);
  }

  // A unit box with a body, its own collider and the given settings.
  BodyId addDynamicBox(vec3 position, std::uint64_t owner = 0, BodySettings settings = {},
                       vec3 size = vec3(1)) {
    const ColliderId collider = addStaticBox(position, size, owner);
    const ColliderId colliders[] = {collider};
    return world.addBody(colliders, Pose{position}, settings, owner);
  }

  // Steps `count` times and keeps every event raised on the way.
  void run(int count) {
    for (int i = 0; i < count; ++i) {
      world.step();
      contacts.insert(contacts.end(), world.contactBegins().begin(), world.contactBegins().end());
      triggers.insert(triggers.end(), world.triggerEnters().begin(), world.triggerEnters().end());
    }
  }
  void runSeconds(float seconds) { run(static_cast<int>(seconds / Time::kPhysicsStep + 0.5f)); }

  // Contacts gathered so far between two colliders, in either order.
  int contactsBetween(ColliderId x, ColliderId y) const {
    int count = 0;
    for (const ContactBegin& contact : contacts)
      if ((contact.a.collider == x && contact.b.collider == y) ||
          (contact.a.collider == y && contact.b.collider == x))
        ++count;
    return count;
  }
  int triggerEntersOf(ColliderId trigger, ColliderId other) const {
    int count = 0;
    for (const TriggerEnter& enter : triggers)
      if (enter.trigger.collider == trigger && enter.other.collider == other) ++count;
    return count;
  }

  PhysicsWorld world;
  std::vector<ContactBegin> contacts;
  std::vector<TriggerEnter> triggers;
};

}  // namespace eng::test
