#pragma once
// Draws many draw items as few GL submissions: items are grouped by texture and mesh, their
// per-instance data goes into one buffer, and each group is one instanced draw. With
// multi-draw-indirect (GL 4.3) all groups sharing a texture go out in one call; on a plain 3.3
// driver each group is its own instanced draw.

#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

#include "engine/render/culling.h"
#include "engine/render/frame_data.h"
#include "engine/render/gl/gl_mesh_cache.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_texture_cache.h"
#include "engine/render/occlusion.h"
#include "engine/render/render_stats.h"

namespace eng::gl {

// The programs of a textured draw: `plain` (built without the texture lookup) for the groups on
// the white texture, which would only multiply by one, `textured` for the rest. Both have their
// uniforms set.
struct TexturePrograms {
  const Program* textured = nullptr;
  const Program* plain = nullptr;
};

class InstanceDrawer {
 public:
  explicit InstanceDrawer(bool multiDraw);
  ~InstanceDrawer();
  InstanceDrawer(const InstanceDrawer&) = delete;
  InstanceDrawer& operator=(const InstanceDrawer&) = delete;

  // What the items are drawn for.
  struct View {
    glm::vec3 viewer{0.0f};
    // The view looks straight down, so upright items draw only the faces it can see.
    bool fromAbove = false;
    // Picks the meshes' stand-ins by their distance from `viewer` (camera_view.h); 0 for none.
    float lodScale = 0.0f;
    // Or, above 0, the one distance every item counts at (an orthographic view).
    float lodDistance = 0.0f;
    // When given, big meshes draw only their runs of triangles inside it (mesh_runs.h), and of
    // those only the runs `occluders` (when given) do not wholly hide.
    const Frustum* frustum = nullptr;
    const OcclusionBuffer* occluders = nullptr;
    // A shadow map's: when not zero, the way sunlight travels, and meshes leave out the wall
    // details it cannot reach (wall_details.h).
    glm::vec3 sunDirection{0.0f};
  };

  // Gathers `chosen` (indices into `items`). Grouped: one group per texture and mesh, groups and
  // their instances nearest to the viewer first, so the depth test spares the pixels behind
  // them. Not grouped: drawn in the given order, merging only neighbours of the same mesh (for
  // blended items sorted back to front).
  void prepare(const std::vector<DrawItem>& items, const std::vector<std::uint32_t>& chosen,
               bool grouped, const View& view, MeshCache& meshes, TextureCache& textures);
  // Draws what was prepared with the bound program, leaving textures alone (depth passes).
  void draw(MeshCache& meshes, RenderStats& stats);
  // Draws what was prepared, each group's texture bound to unit 0 under its program.
  void draw(MeshCache& meshes, const TexturePrograms& programs, RenderStats& stats);
  bool multiDraw() const { return multiDraw_; }

 private:
  struct Group {
    GLuint texture = 0;
    bool plain = false;  // on the white texture
    MeshRange range;
    GLuint firstInstance = 0;
    GLuint instanceCount = 0;
  };
  // Whether the view draws `mesh` (placed by `world`) in pieces, which go into spans_: a big
  // mesh by the runs the view can see, a shadow caster without the wall details the sun cannot
  // reach.
  bool drawnInPieces(const Mesh& mesh, MeshPart part, const glm::mat4& world, const View& view,
                     const MeshCache& meshes);
  void submit(MeshCache& meshes, const TexturePrograms* programs, RenderStats& stats);
  // Uses the group's program and binds its texture when `programs` are given.
  static void useTexture(const Group& group, const TexturePrograms* programs);

  bool multiDraw_;
  GLuint instanceBuffer_ = 0, indirectBuffer_ = 0;
  std::vector<InstanceData> instances_;
  std::vector<IndexSpan> spans_;
  std::vector<Group> groups_;
};

}  // namespace eng::gl
