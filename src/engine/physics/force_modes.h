#pragma once
// The arithmetic of forces and explosion pushes, kept apart from Bullet so it reads (and tests)
// as plain formulas.

#include <array>
#include <optional>

#include "engine/physics/physics_types.h"

namespace eng {

// Pushes collected between steps, one sum per force mode.
struct PendingPushes {
  std::array<vec3, 4> linear{};
  std::array<vec3, 4> angular{};
  bool any = false;

  void add(std::array<vec3, 4>& sums, vec3 amount, ForceMode mode) {
    sums[static_cast<std::size_t>(mode)] += amount;
    any = true;
  }
  void clear() { *this = {}; }
};

// Velocity change over one step of `dt` from the sums of each mode, for a body of mass
// 1 / `inverseMass`.
vec3 linearVelocityChange(const std::array<vec3, 4>& sums, float inverseMass, float dt);

// Same for torques: `inverseInertia` (world space) turns torque into angular acceleration.
vec3 angularVelocityChange(const std::array<vec3, 4>& sums, const glm::mat3& inverseInertia,
                           float dt);

// The push an explosion gives a body whose centre is `bodyCentre` and whose nearest solid point
// is `closestDistance` from the centre; nullopt beyond the radius.
std::optional<vec3> explosionPush(float strength, vec3 centre, float radius, float upwardsModifier,
                                  vec3 bodyCentre, float closestDistance);

}  // namespace eng
