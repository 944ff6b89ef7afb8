#pragma once
// Particle bursts, simulated from their seed and age alone: the same burst at the same age is
// the same picture, frame rate or not, which keeps headless screenshots deterministic.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/frame_data.h"

namespace eng {

struct Particle {
  glm::vec3 position{0.0f};
  float size = 0.0f;
  glm::vec4 color{1.0f};
};

// The particles of `burst` alive at its age (none once the age reaches the lifetime).
std::vector<Particle> simulateBurst(const ParticleBurst& burst);

}  // namespace eng
