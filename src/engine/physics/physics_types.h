#pragma once
// Plain data shared by the physics world and its users. Units are engine units and seconds;
// rotations are quaternions. Colliders and bodies are named by generation-counted ids, so an id
// kept past removal reads as missing instead of naming a newcomer in the same slot.

#include <cstdint>

#include "engine/core/layers.h"
#include "engine/core/math.h"
#include "engine/core/slot_id.h"
#include "engine/core/time.h"

namespace eng {

using ColliderId = SlotId<struct ColliderTag>;
using BodyId = SlotId<struct BodyTag>;

// World pose of a collider or body: scale stretches box sizes, centres and mesh vertices.
struct Pose {
  vec3 position{0};
  quat rotation{1, 0, 0, 0};
  vec3 scale{1};
};

struct AxisFlags {
  bool x = false;
  bool y = false;
  bool z = false;
};

struct BoxDesc {
  vec3 centre{0};  // in the collider's own (scaled) space
  vec3 size{1};
  bool trigger = false;
  bool enabled = true;
  int layer = 0;
  std::uint64_t owner = 0;  // opaque key handed back in events and hits
  Pose pose;
};

struct BodySettings {
  float mass = 1;
  bool kinematic = false;
  bool useGravity = true;
  float drag = 0;         // linear, per second, as v /= 1 + drag * dt
  float angularDrag = 0;  // same for angular velocity
  AxisFlags freezePosition;
  AxisFlags freezeRotation;
};

// How addForce turns its vector into a velocity change over the next step.
enum class ForceMode {
  Force,           // dv = F * dt / m
  Impulse,         // dv = F / m
  VelocityChange,  // dv = F
  Acceleration,    // dv = F * dt
};

// One side of an event: the collider, its owner key, and the body that carries it, if any.
struct ColliderSide {
  ColliderId collider;
  std::uint64_t owner = 0;
  BodyId body;
  std::uint64_t bodyOwner = 0;
};

// A pair of colliders that started touching in the last step. `normal` points from b toward a;
// `relativeVelocity` is a's velocity minus b's, taken before the step resolved the contact.
struct ContactBegin {
  ColliderSide a;
  ColliderSide b;
  vec3 point{0};
  vec3 normal{0};
  vec3 relativeVelocity{0};
};

// `other` started overlapping `trigger` in the last step. For two triggers, `trigger` is the one
// added first.
struct TriggerEnter {
  ColliderSide trigger;
  ColliderSide other;
};

struct RayHit {
  vec3 point{0};
  vec3 normal{0};
  float distance = 0;
  ColliderId collider;
  std::uint64_t owner = 0;
  BodyId body;
};

enum class TriggerQuery { Ignore, Include };

}  // namespace eng
