#pragma once
// The armed jeep: an olive jeep on a crowd agent with spinning wheels and a machine gun that
// swings toward the dinosaur and flashes. It is a "Vehicle" to the contact table, so a stomp or
// a fireball wrecks it (child 0 is the wreck).

#include "content/city/prop_kit.h"

namespace content {

struct JeepSetup {
  float speed = 11;
  float fireDelay = 1.5f;
};

eng::GameObject& placeJeep(eng::World& world, eng::Transform* parent, Placement at,
                           const JeepSetup& setup);

}  // namespace content
