#pragma once
// Before a perspective view's lit meshes, the occluder boxes of its solid items go into the depth
// buffer alone. A box lies inside the faces of the mesh that owns it, so wherever it covers a
// pixel a drawn surface stands in front of it: the picture comes out as without the boxes, while
// the lit shader skips what is behind them (the ground behind a building drawn before it).

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/frame_data.h"
#include "engine/render/gl/gl_mesh_cache.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_texture_cache.h"
#include "engine/render/gl/instance_drawer.h"
#include "engine/render/render_stats.h"

namespace eng::gl {

class OccluderPrepass {
 public:
  explicit OccluderPrepass(bool multiDraw);
  bool ready() const { return ready_; }

  // Into the bound framebuffer's depth, with depth testing and back-face culling as the lit
  // meshes use them: the boxes of `opaque`'s items (indices into `frame.items`), nearest first.
  void draw(const FrameData& frame, const std::vector<std::uint32_t>& opaque,
            const glm::mat4& viewProj, glm::vec3 eye, MeshCache& meshes, TextureCache& textures,
            RenderStats& stats);

 private:
  bool ready_ = false;
  Program program_;
  MeshRef cube_;  // one unit across, round the origin
  InstanceDrawer drawer_;
  std::vector<DrawItem> boxes_;
  std::vector<std::uint32_t> all_;
};

}  // namespace eng::gl
