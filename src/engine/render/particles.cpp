/*
 * Computes a burst's particles in closed form, with no state kept between calls. For each index,
 * simulateBurst hashes the seed into three numbers: two pick a direction in the cone, the third
 * slows the speed. Position then follows from the age directly, so any age can be asked for in any
 * order.
 */
#include "engine/render/particles.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace eng {
namespace {

// A small counter-based generator: particle i of a burst always draws the same numbers.
float hashUnit(std::uint32_t seed, std::uint32_t index, std::uint32_t salt) {
  std::uint32_t h = seed * 0x9E3779B1u ^ (index + 0x7F4A7C15u) * 0x85EBCA77u ^ salt * 0xC2B2AE3Du;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  // The top 24 bits fit a float exactly, so the result reaches 0 but stays below 1.
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

// A direction inside the cone of half angle `spread` degrees around `axis`, uniform over the
// sphere cap.
glm::vec3 coneDirection(glm::vec3 axis, float spread, float u, float v) {
  const float cosMax = std::cos(glm::radians(glm::clamp(spread, 0.0f, 180.0f)));
  // Equal steps in the cosine cover equal areas of the sphere. With a spread of 90 degrees, u =
  // 0.5 gives a cosine of 0.5, which is 60 degrees off the axis.
  const float cosTheta = 1.0f - u * (1.0f - cosMax);
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = v * glm::two_pi<float>();
  const glm::vec3 local(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
  const float length = glm::length(axis);
  const glm::vec3 up = length > 0.0f ? axis / length : glm::vec3(0, 1, 0);
  // The helper must not be parallel to `up`, or the cross product would be zero and could not be
  // normalized.
  const glm::vec3 helper = std::abs(up.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 tangent = glm::normalize(glm::cross(helper, up));
  const glm::vec3 bitangent = glm::cross(up, tangent);
  return tangent * local.x + up * local.y + bitangent * local.z;
}

}  // namespace

std::vector<Particle> simulateBurst(const ParticleBurst& burst) {
  std::vector<Particle> out;
  if (burst.lifetime <= 0.0f || burst.age < 0.0f || burst.age >= burst.lifetime) return out;
  const float t = burst.age;
  const float life = t / burst.lifetime;
  out.reserve(static_cast<std::size_t>(std::max(0, burst.count)));
  for (int i = 0; i < burst.count; ++i) {
    const auto index = static_cast<std::uint32_t>(i);
    const glm::vec3 dir =
        coneDirection(burst.direction, burst.spread, hashUnit(burst.seed, index, 1),
                      hashUnit(burst.seed, index, 2));
    // Jitter only slows when speedJitter is positive: 0.5 gives factors above 0.5 up to 1.
    const float jitter = 1.0f - burst.speedJitter * hashUnit(burst.seed, index, 3);
    const glm::vec3 velocity = dir * burst.speed * jitter;
    Particle p;
    p.position = burst.origin + velocity * t + glm::vec3(0, -0.5f * burst.gravity * t * t, 0);
    p.size = glm::mix(burst.startSize, burst.endSize, life);
    p.color = glm::mix(burst.startColor, burst.endColor, life);
    out.push_back(p);
  }
  return out;
}

}  // namespace eng
