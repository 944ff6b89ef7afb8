/*
 * Cuts a large mesh's index list into runs with their own bounds and picks those a view needs.
 * runOrder gives the list, indexRuns cuts it, and visibleRuns tests the runs for each view. Runs
 * and spans are offsets into the list given to indexRuns, so that same list must be the one drawn.
 */
#include "engine/render/mesh_runs.h"

#include <algorithm>
#include <cmath>

#include "engine/render/top_down.h"

namespace eng {
namespace {

// At 128 triangles a run, a mesh needs at least 512 triangles, or 1536 indices, to be split.
constexpr std::size_t kFewestRuns = 4;
// Wider than this (the bounds' diagonal, in mesh units) and a view can hold only part of it.
constexpr float kWiderThan = 100.0f;

}  // namespace

bool splitIntoRuns(const Mesh& mesh) {
  return mesh.indices.size() >= kFewestRuns * kTrianglesPerRun * 3 &&
         glm::length(mesh.bounds.max - mesh.bounds.min) > kWiderThan;
}

std::vector<std::uint32_t> runOrder(const Mesh& mesh) {
  return groupedByPlace(mesh, mesh.indices, SeenFrom::Anywhere);
}

std::vector<IndexRun> indexRuns(const std::vector<glm::vec3>& positions,
                                const std::vector<std::uint32_t>& indices) {
  std::vector<IndexRun> runs;
  constexpr std::uint32_t kRunIndices = kTrianglesPerRun * 3;
  // Leftover indices that make no whole triangle are dropped: 1000 become 999, cut into 384, 384
  // and 231.
  const auto total = static_cast<std::uint32_t>(indices.size() - indices.size() % 3);
  for (std::uint32_t first = 0; first < total; first += kRunIndices) {
    IndexRun run;
    run.first = first;
    run.count = std::min(kRunIndices, total - first);
    run.bounds = boundsOf(positions, indices, first, run.count);
    if (run.bounds.min.x > run.bounds.max.x) run.bounds = {};  // no vertex: nothing to see
    runs.push_back(run);
  }
  return runs;
}

void visibleRuns(const std::vector<IndexRun>& runs, const glm::mat4& world, const Frustum& frustum,
                 const OcclusionBuffer* occluders, std::vector<IndexSpan>& visible) {
  visible.clear();
  for (const IndexRun& run : runs) {
    if (!frustum.intersects(placedSphere(run.bounds, world))) continue;
    if (occluders && occluders->hidden(run.bounds, world)) continue;
    // Runs touching end to end become one span, so 0 to 384 and 384 to 768 are drawn together; a
    // skipped run between them starts a new span.
    if (!visible.empty() && visible.back().first + visible.back().count == run.first) {
      visible.back().count += run.count;
      continue;
    }
    visible.push_back({run.first, run.count});
  }
}

}  // namespace eng
