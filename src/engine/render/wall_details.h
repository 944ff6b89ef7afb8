#pragma once
// A shadow map draws a mesh without the wall details (Mesh::wallDetails) on faces the sun shines
// on from behind: the mesh's body stands between them and the sun, so the map comes out as with
// them, for fewer triangles.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "engine/render/mesh_runs.h"

namespace eng {

// With sunlight travelling along `sunDirection` (unit length) onto `mesh` placed by `world`:
// false when the shadow map needs the whole index list; otherwise true, and `kept` holds the
// spans of it the map needs, in order.
bool shadowCasterSpans(const Mesh& mesh, const glm::mat4& world, glm::vec3 sunDirection,
                       std::vector<IndexSpan>& kept);

}  // namespace eng
