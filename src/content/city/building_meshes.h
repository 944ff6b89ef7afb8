#pragma once
// Office and apartment blocks: a wall box with window bands on every floor, a shop front at
// street level and a roof trim. Built once per (footprint, floors, wall colour) and shared.

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace content::meshes {

struct BuildingLook {
  glm::vec2 footprint{16, 16};  // x, z
  int floors = 5;
  int wall = 0;  // index into the palette's walls
};

inline constexpr float kFloorHeight = 3.2f;

const eng::MeshRef& building(const BuildingLook& look);

}  // namespace content::meshes
