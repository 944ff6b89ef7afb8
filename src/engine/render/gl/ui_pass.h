#pragma once
// The UI draw list over the finished 3D view: images (solid, sprite, rounded, round, ring, with
// fills) and glyph-atlas text, batched while consecutive commands can share a texture.

#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/render/canvas.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_texture_cache.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/render_stats.h"
#include "engine/render/ui_draw.h"

namespace eng::gl {

struct UiVertex {
  glm::vec2 position;  // pixels
  glm::vec2 uv;
  glm::vec2 local;  // 0..1 across the element
  glm::vec4 color;
  glm::vec4 shape;  // kind, texture mode, corner radius, ring width (pixels)
  glm::vec2 size;   // element size, pixels
};

class UiPass {
 public:
  explicit UiPass(FontLibrary& fonts);
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;
  bool ready() const { return ready_; }

  void draw(const UiDrawList& list, int width, int height, TextureCache& textures,
            RenderStats& stats);

 private:
  void addImage(const UiImage& image, const CanvasScale& canvas, TextureCache& textures);
  void addText(const UiText& text, const CanvasScale& canvas, TextureCache& textures);
  // Starts a new batch unless the last one can take `texture` (0: needs none).
  void useTexture(GLuint texture);

  struct Batch {
    GLuint texture = 0;
    std::size_t first = 0, count = 0;
  };
  FontLibrary& fonts_;
  bool ready_ = false;
  Program program_;
  GLuint vao_ = 0, buffer_ = 0;
  std::vector<UiVertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace eng::gl
