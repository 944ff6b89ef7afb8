#pragma once

#include <glm/vec3.hpp>

namespace eng {

// Recast and Detour hand points over as three floats in a row.
inline glm::vec3 toVec(const float* v) {
  return {v[0], v[1], v[2]};
}

}  // namespace eng
