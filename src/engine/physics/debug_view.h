#pragma once
// What the renderer's physics overlay draws: every enabled collider as plain data, coloured by
// kind. No Bullet or renderer types cross this boundary.

#include <vector>

#include "engine/physics/physics_types.h"

namespace eng {

enum class DebugKind { Static, Kinematic, Dynamic, Sleeping, Trigger };

struct DebugBox {
  vec3 centre{0};
  vec3 halfExtents{0.5f};
  quat rotation{1, 0, 0, 0};
  vec4 colour{1};
  DebugKind kind = DebugKind::Static;
  ColliderId collider;
};

struct DebugMesh {
  std::vector<vec3> triangles;  // world space, three corners per triangle
  vec4 colour{1};
  DebugKind kind = DebugKind::Static;
  ColliderId collider;
};

struct DebugView {
  std::vector<DebugBox> boxes;
  std::vector<DebugMesh> meshes;
};

vec4 debugColour(DebugKind kind);

}  // namespace eng
