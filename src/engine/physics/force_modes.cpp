/*
 * Pure functions that turn summed pushes into velocity changes and an explosion into one push
 * vector; they keep no state and leave applying the result to the caller.
 */
#include "engine/physics/force_modes.h"

#include <glm/geometric.hpp>

namespace eng {

namespace {

vec3 sum(const std::array<vec3, 4>& sums, ForceMode mode) {
  return sums[static_cast<std::size_t>(mode)];
}

}  // namespace

// At mass 2 and dt 0.02, a Force of 100 adds 1 and an Impulse of 100 adds 50; the other two modes
// ignore mass.
vec3 linearVelocityChange(const std::array<vec3, 4>& sums, float inverseMass, float dt) {
  return sum(sums, ForceMode::Force) * (dt * inverseMass) +
         sum(sums, ForceMode::Impulse) * inverseMass + sum(sums, ForceMode::VelocityChange) +
         sum(sums, ForceMode::Acceleration) * dt;
}

vec3 angularVelocityChange(const std::array<vec3, 4>& sums, const glm::mat3& inverseInertia,
                           float dt) {
  return inverseInertia * (sum(sums, ForceMode::Force) * dt + sum(sums, ForceMode::Impulse)) +
         sum(sums, ForceMode::VelocityChange) + sum(sums, ForceMode::Acceleration) * dt;
}

std::optional<vec3> explosionPush(float strength, vec3 centre, float radius, float upwardsModifier,
                                  vec3 bodyCentre, float closestDistance) {
  if (radius > 0 && closestDistance > radius) return std::nullopt;
  // Strength 10, radius 4 and distance 1 give a push of 7.5; a radius of zero or less means no
  // falloff and no limit.
  const float falloff = radius > 0 ? 1.0f - closestDistance / radius : 1.0f;
  const vec3 pushedFrom = centre - vec3(0, upwardsModifier, 0);
  const vec3 away = bodyCentre - pushedFrom;
  const float length = glm::length(away);
  // A body sitting exactly on the (lowered) centre goes straight up.
  const vec3 direction = length > 1e-6f ? away / length : vec3(0, 1, 0);
  return direction * (strength * falloff);
}

}  // namespace eng
