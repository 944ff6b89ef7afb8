#pragma once
// The sun's shadow map: an orthographic depth render around the part of the shadow camera's view
// that lies within the shadow distance. The box is fitted to a sphere and snapped to whole
// texels, so shadows hold still while the camera turns and moves.

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/render/frame_data.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/instance_drawer.h"

namespace eng::gl {

struct ShadowState {
  bool enabled = false;
  glm::mat4 lightViewProj{1.0f};
  GLuint texture = 0;
  float texel = 0.0f;       // shadow map uv per texel
  float normalBias = 0.0f;  // world units
  float fadeStart = 0.0f, fadeEnd = 0.0f;
};

class ShadowPass {
 public:
  explicit ShadowPass(bool multiDraw, int size = 2048);
  ~ShadowPass();
  ShadowPass(const ShadowPass&) = delete;
  ShadowPass& operator=(const ShadowPass&) = delete;
  bool ready() const { return ready_; }
  // Meshes leave out the wall details their bodies hide from the sun (wall_details.h).
  void setOcclusion(bool on) { occlusion_ = on; }

  // For `camera`'s view of `aspect` and `viewportHeight` pixels.
  ShadowState render(const FrameData& frame, const CameraView& camera, float aspect,
                     int viewportHeight, MeshCache& meshes, TextureCache& textures,
                     RenderStats& stats);

 private:
  int size_;
  bool ready_ = false;
  bool occlusion_ = true;
  GLuint framebuffer_ = 0, depth_ = 0;
  Program program_;
  InstanceDrawer drawer_;
};

}  // namespace eng::gl
