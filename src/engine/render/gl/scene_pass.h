#pragma once
// One camera's view: its clear (sky gradient, colour or depth), the lit meshes (opaque ones
// instanced, screen-door faded ones with their own program, blended ones back to front) and then
// the effects. Only the faded program discards pixels, so the solid meshes keep early depth
// testing.

#include <string>

#include <epoxy/gl.h>

#include "engine/render/frame_data.h"
#include "engine/render/gl/effects_pass.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/instance_drawer.h"
#include "engine/render/gl/occluder_prepass.h"
#include "engine/render/gl/shadow_pass.h"
#include "engine/render/occlusion.h"

namespace eng::gl {

class ScenePass {
 public:
  explicit ScenePass(bool multiDraw);
  ~ScenePass();
  ScenePass(const ScenePass&) = delete;
  ScenePass& operator=(const ScenePass&) = delete;
  bool ready() const { return ready_; }
  // Perspective views pick the meshes' stand-ins as if `scale` times farther: the lower quality
  // trades detail for speed.
  void setStandInScale(float scale) { standInScale_ = scale; }
  // Perspective views leave out what stands wholly behind the meshes' occluder boxes, and lay the
  // boxes into depth before the meshes.
  void setOcclusion(bool on) { occlusion_ = on; }

  // Draws into the bound framebuffer's `viewport`; `shadow` is used when enabled.
  void draw(const FrameData& frame, const CameraView& camera, const PixelRect& viewport,
            const ShadowState& shadow, MeshCache& meshes, TextureCache& textures,
            RenderStats& stats);

 private:
  void clear(const CameraView& camera);
  void drawSky(const FrameData& frame, const glm::mat4& viewProj, RenderStats& stats);
  // Takes out of the three lists what the solid items' occluders hide from `camera`.
  void leaveOutHidden(const FrameData& frame, const CameraView& camera, const glm::mat4& viewProj,
                      const PixelRect& viewport, std::vector<std::uint32_t>& opaque,
                      std::vector<std::uint32_t>& faded, std::vector<std::uint32_t>& blended,
                      RenderStats& stats);
  // A lit program built twice: with the texture lookup and without, for the untextured meshes.
  struct LitPrograms {
    Program textured, plain;
    bool build(const char* name, const std::string& prelude);
    TexturePrograms both() const { return {&textured, &plain}; }
  };
  void setLighting(LitPrograms& programs, const FrameData& frame, const CameraView& camera,
                   const glm::mat4& viewProj, const ShadowState& shadow);
  void setLighting(Program& program, const FrameData& frame, const CameraView& camera,
                   const glm::mat4& viewProj, const ShadowState& shadow);

  bool ready_ = false;
  float standInScale_ = 1.0f;
  bool occlusion_ = true;
  OcclusionBuffer occluders_;
  LitPrograms lit_, litFaded_;
  Program sky_;
  GLuint emptyVao_ = 0;
  InstanceDrawer opaque_, faded_, blended_;
  OccluderPrepass occluderBoxes_;
  EffectsPass effects_;
};

}  // namespace eng::gl
