#pragma once
// A big mesh (the city's ground, its road markings) covers far more than any one view shows, yet
// as one draw item it is drawn whole. Its index list is cut into runs of consecutive triangles,
// each with the bounds of its vertices, and a view draws only the runs it can see, in their
// order: triangles that draw at the same depth still settle it the same way, so the picture is
// the one the whole mesh gives. Meshes are built feature by feature, so consecutive triangles lie
// close together.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/culling.h"
#include "engine/render/mesh.h"
#include "engine/render/occlusion.h"

namespace eng {

struct IndexRun {
  std::uint32_t first = 0;  // into the index list
  std::uint32_t count = 0;  // indices
  Bounds bounds;            // of the run's vertices, in the mesh's space
};

// Triangles per run: fine enough to leave most of a city block out, coarse enough that the runs
// of a view stay few.
inline constexpr std::uint32_t kTrianglesPerRun = 128;

// Whether a mesh is worth cutting into runs: many triangles spread wider than a view sees.
bool splitIntoRuns(const Mesh& mesh);

// The mesh's triangles in the order its runs are cut from: grouped by place wherever no view
// can tell (top_down.h), so that a run covers a patch rather than a strip across the mesh.
std::vector<std::uint32_t> runOrder(const Mesh& mesh);

// `indices` (triangles into `positions`) cut into runs of kTrianglesPerRun triangles.
std::vector<IndexRun> indexRuns(const std::vector<glm::vec3>& positions,
                                const std::vector<std::uint32_t>& indices);

struct IndexSpan {
  std::uint32_t first = 0, count = 0;  // indices
};

// The runs of a mesh placed by `world` that touch `frustum`, and that `occluders` (when given)
// do not wholly hide, neighbours merged, in their order.
void visibleRuns(const std::vector<IndexRun>& runs, const glm::mat4& world, const Frustum& frustum,
                 const OcclusionBuffer* occluders, std::vector<IndexSpan>& visible);

}  // namespace eng
