#pragma once
// Bakes a tiled navigation mesh with Recast: the world is cut into square tiles that are
// voxelised and turned into Detour polygons independently, in parallel, and collected in tile
// order so the result does not depend on the thread count.

#include <optional>

#include "engine/nav/nav_input.h"
#include "engine/nav/nav_mesh_data.h"

namespace eng {

// Empty when the input has no walkable triangle or the world needs more tiles than polygon
// references can address (the reason is logged).
std::optional<NavMeshData> bakeNavMesh(const NavInput& input);

}  // namespace eng
