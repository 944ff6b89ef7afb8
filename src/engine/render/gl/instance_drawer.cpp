/*
 * Turns a list of chosen draw items into instanced draws in two steps. prepare() settles each
 * item's mesh, range and texture, orders and merges equal neighbours into groups, and fills the
 * instance buffer (and the indirect buffer for multi-draw); draw() then submits those groups. The
 * groups stay as they are until the next prepare(), so several draws can follow one. They hold
 * offsets into the mesh cache's shared buffers, so a compaction between the two steps would leave
 * them pointing at the wrong triangles.
 */
#include "engine/render/gl/instance_drawer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/mesh_runs.h"
#include "engine/render/top_down.h"
#include "engine/render/wall_details.h"

namespace eng::gl {
namespace {

// GL fixes this layout: five 32-bit fields in this order, 20 bytes, with no padding between
// commands.
struct DrawElementsIndirect {
  GLuint count, instanceCount, firstIndex;
  GLint baseVertex;
  GLuint baseInstance;
};

// One item, or one piece of an item, on its way to becoming an instance. Pieces of the same item
// share its index and distance.
struct Chosen {
  std::uint32_t item;
  GLuint texture;
  MeshRange range;
  float distance;       // squared, from the viewer
  float groupDistance;  // the nearest of its group
};

// Runs of a big mesh start where the whole mesh does, with fewer triangles.
bool sameRange(const MeshRange& a, const MeshRange& b) {
  return a.firstIndex == b.firstIndex && a.indexCount == b.indexCount &&
         a.baseVertex == b.baseVertex;
}

bool sameGroup(const Chosen& a, const Chosen& b) {
  return a.texture == b.texture && sameRange(a.range, b.range);
}

// Groups by texture and mesh, nearest group first (textured groups keep together per texture,
// as each texture is a separate submission), nearest instance first within a group.
void sortNearestFirst(std::vector<Chosen>& list) {
  // The first sort only brings equal textures and ranges together, nearest first. The index count
  // is part of the key because a piece can start at the same index as its whole mesh or as another
  // piece.
  std::sort(list.begin(), list.end(), [](const Chosen& a, const Chosen& b) {
    if (a.texture != b.texture) return a.texture < b.texture;
    if (a.range.firstIndex != b.range.firstIndex) return a.range.firstIndex < b.range.firstIndex;
    if (a.range.indexCount != b.range.indexCount) return a.range.indexCount < b.range.indexCount;
    return a.distance < b.distance;
  });
  // Each group's first entry is its nearest, so its distance becomes the sort key for the whole
  // group.
  for (std::size_t begin = 0; begin < list.size();) {
    std::size_t end = begin + 1;
    while (end < list.size() && sameGroup(list[end], list[begin])) ++end;
    for (std::size_t i = begin; i < end; ++i) list[i].groupDistance = list[begin].distance;
    begin = end;
  }
  // Must be stable: pieces of one item tie on distance, and an unstable sort could interleave
  // their groups, which prepare() would then split into many small ones. Stability also keeps the
  // instances nearest first within a group.
  std::stable_sort(list.begin(), list.end(), [](const Chosen& a, const Chosen& b) {
    if (a.texture != b.texture) return a.texture < b.texture;
    return a.groupDistance < b.groupDistance;
  });
}

// A flattened item counts at its own distance.
float largestAxis(const glm::mat4& m) {
  const float scale = largestAxisScale(m);
  return scale > 1e-6f ? scale : 1.0f;
}

InstanceData instanceOf(const DrawItem& item) {
  InstanceData data;
  const glm::mat4& m = item.world;
  // glm stores columns, so m[column][row] is turned round here into three rows of four. The fourth
  // row of an affine matrix is constant and is left out.
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) data.rows[row * 4 + column] = m[column][row];
  }
  std::memcpy(data.color, glm::value_ptr(item.color), sizeof data.color);
  data.params[0] = item.emissive;
  data.fade[0] = item.fade;
  data.fade[1] = data.fade[2] = data.fade[3] = 0.0f;
  // An axis scaled by 2 has squared length 4 and stores 0.25. An axis squashed to nothing stores 0
  // instead of dividing by zero.
  for (int axis = 0; axis < 3; ++axis) {
    const float lengthSquared = glm::dot(glm::vec3(m[axis]), glm::vec3(m[axis]));
    data.params[axis + 1] = lengthSquared > 1e-12f ? 1.0f / lengthSquared : 0.0f;
  }
  return data;
}

}  // namespace

InstanceDrawer::InstanceDrawer(bool multiDraw) : multiDraw_(multiDraw) {
  glGenBuffers(1, &instanceBuffer_);
  if (multiDraw_) glGenBuffers(1, &indirectBuffer_);
}

InstanceDrawer::~InstanceDrawer() {
  glDeleteBuffers(1, &instanceBuffer_);
  if (indirectBuffer_) glDeleteBuffers(1, &indirectBuffer_);
}

// spans_ is scratch space shared by all items, to be read only straight after a true result. True
// with no spans means that nothing of the mesh is drawn. The mesh must have been through
// MeshCache::range() first, since its runs are looked up here. A mesh that splits into runs never
// reaches the wall detail test, even when there is no frustum.
bool InstanceDrawer::drawnInPieces(const Mesh& mesh, MeshPart part, const glm::mat4& world,
                                   const View& view, const MeshCache& meshes) {
  if (splitIntoRuns(mesh)) {
    if (!view.frustum) return false;
    visibleRuns(meshes.runs(&mesh, part), world, *view.frustum, view.occluders, spans_);
    return true;
  }
  return view.sunDirection != glm::vec3(0.0f) &&
         shadowCasterSpans(mesh, world, view.sunDirection, spans_);
}

void InstanceDrawer::prepare(const std::vector<DrawItem>& items,
                             const std::vector<std::uint32_t>& chosen, bool grouped,
                             const View& view, MeshCache& meshes, TextureCache& textures) {
  std::vector<Chosen> list;
  list.reserve(chosen.size());
  for (const std::uint32_t index : chosen) {
    const DrawItem& item = items[index];
    // The faces seen from above are chosen in the mesh's own space, so a tilted item must draw
    // whole.
    const MeshPart part =
        view.fromAbove && uprightInWorld(item.world) ? MeshPart::SeenFromAbove : MeshPart::Whole;
    // Measured from the item's origin, not from the centre of its bounds.
    const glm::vec3 offset = glm::vec3(item.world[3]) - view.viewer;
    // An item drawn bigger looks as near as one its size that much nearer.
    const float lodDistance =
        (view.lodDistance > 0.0f ? view.lodDistance : glm::length(offset) * view.lodScale) /
        largestAxis(item.world);
    const MeshRef& mesh =
        item.mesh->lod && lodDistance > 0.0f ? meshForDistance(item.mesh, lodDistance) : item.mesh;
    // Untextured items need no uv per face: they draw from the corners their faces share.
    const MeshRange range =
        meshes.range(mesh, part, item.texture ? MeshCorners::PerFace : MeshCorners::Shared);
    if (range.indexCount == 0) continue;
    const Chosen whole{index, item.texture ? textures.get(item.texture) : textures.white(), range,
                       glm::dot(offset, offset), 0.0f};
    if (!drawnInPieces(*mesh, part, item.world, view, meshes)) {
      list.push_back(whole);
      continue;
    }
    // Spans count from the start of the mesh's range: a range starting at index 900 with a span of
    // 30 from 60 draws 30 indices from 960. The base vertex stays the same.
    for (const IndexSpan& span : spans_) {
      Chosen piece = whole;
      piece.range.firstIndex += span.first;
      piece.range.indexCount = span.count;
      list.push_back(piece);
    }
  }
  if (grouped) sortNearestFirst(list);
  instances_.clear();
  groups_.clear();
  for (const Chosen& c : list) {
    // Ungrouped meshes in the order A A B A give three groups, as merging the last A into the
    // first group would break the back to front order.
    const bool same = !groups_.empty() && groups_.back().texture == c.texture &&
                      sameRange(groups_.back().range, c.range);  // neighbours only
    if (!same) {
      // The group starts at the current instance count, before its first instance is added. Later
      // members follow directly, so a start and a count describe the whole group.
      groups_.push_back({c.texture, c.texture == textures.white(), c.range,
                         static_cast<GLuint>(instances_.size()), 0});
    }
    ++groups_.back().instanceCount;
    instances_.push_back(instanceOf(items[c.item]));
  }
  // No instances means no groups either, so submit() returns early and the buffers' old contents
  // go unread.
  if (instances_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Orphan and refill: the driver keeps the old storage for draws still in flight.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(InstanceData)),
               instances_.data(), GL_STREAM_DRAW);
  // One command per group in the same order, so that submit() can use a group's index to find its
  // command.
  if (multiDraw_) {
    std::vector<DrawElementsIndirect> commands;
    commands.reserve(groups_.size());
    for (const Group& g : groups_) {
      commands.push_back({g.range.indexCount, g.instanceCount, g.range.firstIndex,
                          g.range.baseVertex, g.firstInstance});
    }
    glBindBuffer(GL_DRAW_INDIRECT_BUFFER, indirectBuffer_);
    glBufferData(GL_DRAW_INDIRECT_BUFFER,
                 static_cast<GLsizeiptr>(commands.size() * sizeof(DrawElementsIndirect)),
                 commands.data(), GL_STREAM_DRAW);
  }
}

void InstanceDrawer::draw(MeshCache& meshes, RenderStats& stats) {
  submit(meshes, nullptr, stats);
}

void InstanceDrawer::draw(MeshCache& meshes, const TexturePrograms& programs, RenderStats& stats) {
  submit(meshes, &programs, stats);
}

// Binds to the active texture unit, so unit 0 must be active beforehand. Without programs, both
// the program and the texture stay as the caller set them.
void InstanceDrawer::useTexture(const Group& group, const TexturePrograms* programs) {
  if (!programs) return;
  (group.plain ? programs->plain : programs->textured)->use();
  glBindTexture(GL_TEXTURE_2D, group.texture);
}

void InstanceDrawer::submit(MeshCache& meshes, const TexturePrograms* programs,
                            RenderStats& stats) {
  if (groups_.empty()) return;
  for (const Group& g : groups_) {
    stats.triangles += static_cast<long long>(g.range.indexCount / 3) * g.instanceCount;
    stats.instances += static_cast<int>(g.instanceCount);
  }
  stats.meshBatches += static_cast<int>(groups_.size());
  if (multiDraw_) {
    // Bound from instance 0 because each command's baseInstance picks out its own group's
    // instances.
    meshes.bind(instanceBuffer_, 0);
    glBindBuffer(GL_DRAW_INDIRECT_BUFFER, indirectBuffer_);
    std::size_t begin = 0;
    while (begin < groups_.size()) {
      // Textures 5, 5, 9 make two calls. Without programs the texture does not matter, and all
      // groups go out in one.
      std::size_t end = begin + 1;
      // One multi-draw per run of groups that share a texture.
      while (end < groups_.size() &&
             (!programs || groups_[end].texture == groups_[begin].texture)) {
        ++end;
      }
      useTexture(groups_[begin], programs);
      // The pointer is a byte offset into the bound indirect buffer, and the final 0 means tightly
      // packed commands.
      glMultiDrawElementsIndirect(
          GL_TRIANGLES, GL_UNSIGNED_INT,
          reinterpret_cast<const void*>(begin * sizeof(DrawElementsIndirect)),
          static_cast<GLsizei>(end - begin), 0);
      ++stats.drawCalls;
      begin = end;
    }
    return;
  }
  const Group* previous = nullptr;
  for (const Group& g : groups_) {
    // Without base-instance draws the instance attributes are re-pointed per group instead.
    meshes.bind(instanceBuffer_, g.firstInstance);
    // Ungrouped lists can return to an earlier texture, so the comparison is with the group just
    // drawn.
    if (!previous || g.texture != previous->texture) useTexture(g, programs);
    previous = &g;
    // The index offset is in bytes, 4 per index: first index 300 becomes 1200.
    glDrawElementsInstancedBaseVertex(
        GL_TRIANGLES, static_cast<GLsizei>(g.range.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::size_t>(g.range.firstIndex) * 4),
        static_cast<GLsizei>(g.instanceCount), g.range.baseVertex);
    ++stats.drawCalls;
  }
}

}  // namespace eng::gl
