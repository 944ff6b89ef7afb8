#pragma once
// Line renderers, world sprites and particle bursts: camera-facing quads built on the CPU each
// camera pass, drawn blended after the opaque meshes, sprites and particles back to front.

#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/render/frame_data.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_texture_cache.h"
#include "engine/render/render_stats.h"

namespace eng::gl {

struct EffectVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;
  float mode;  // 0 textured, 1 soft round dot, 2 solid
};

class EffectsPass {
 public:
  EffectsPass();
  ~EffectsPass();
  EffectsPass(const EffectsPass&) = delete;
  EffectsPass& operator=(const EffectsPass&) = delete;
  bool ready() const { return ready_; }

  // Draws into the bound framebuffer with the camera's matrices; fog uniforms as the lit pass.
  void draw(const FrameData& frame, const CameraView& camera, const glm::mat4& viewProj,
            TextureCache& textures, RenderStats& stats);

 private:
  struct Quad {
    float distance;
    GLuint texture;
    EffectVertex corners[4];
  };
  void addLines(const FrameData& frame, const CameraView& camera);
  void addQuads(const FrameData& frame, const CameraView& camera, TextureCache& textures);

  bool ready_ = false;
  Program program_;
  GLuint vao_ = 0, buffer_ = 0;
  std::vector<EffectVertex> lineVertices_;
  std::vector<Quad> quads_;
};

}  // namespace eng::gl
