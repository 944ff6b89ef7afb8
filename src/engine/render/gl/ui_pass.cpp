/*
 * Turns a list of UI commands into one vertex array and draws it in as few texture batches as the
 * order allows. For each command draw calls addImage or addText, which first pick a batch through
 * useTexture, then append vertices and raise that batch's count; the three steps must stay in this
 * order because a batch records where its vertices start. The array is uploaded once and the
 * batches are drawn in list order, so later elements blend over earlier ones. Both vectors are
 * refilled on every draw.
 */
#include "engine/render/gl/ui_pass.h"

#include <algorithm>

#include "engine/render/gl/shaders.h"
#include "engine/render/text_layout.h"
#include "engine/render/ui_fill.h"

namespace eng::gl {
namespace {

// These numbers must match the kinds tested in kUiFragment; 0 is a plain rectangle without a soft
// edge.
float shapeKind(UiShape shape) {
  switch (shape) {
    case UiShape::RoundedRectangle:
      return 1.0f;
    case UiShape::Circle:
      return 2.0f;
    case UiShape::Ring:
      return 3.0f;
    case UiShape::Rectangle:
      break;
  }
  return 0.0f;
}

}  // namespace

// Keeps a reference to the font library, which must outlive the pass. The buffer is bound before
// the attributes are set because the vertex array records it with each pointer; later uploads
// reuse the same buffer name, so this setup is done once.
UiPass::UiPass(FontLibrary& fonts) : fonts_(fonts) {
  ready_ = program_.build("ui", shaders::kUiVertex, shaders::kUiFragment);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  const auto attribute = [&](GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
  };
  attribute(0, 2, offsetof(UiVertex, position));
  attribute(1, 2, offsetof(UiVertex, uv));
  attribute(2, 2, offsetof(UiVertex, local));
  attribute(3, 4, offsetof(UiVertex, color));
  attribute(4, 4, offsetof(UiVertex, shape));
  attribute(5, 2, offsetof(UiVertex, size));
  glBindVertexArray(0);
}

UiPass::~UiPass() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vao_);
}

// Untextured elements fit any batch, since their vertices carry texture mode 0 and skip the
// lookup, and a batch without a texture adopts the first real one. Textures 0, 5, 0, 7 thus make
// two batches: the first three elements with 5, then one with 7.
void UiPass::useTexture(GLuint texture) {
  if (!batches_.empty()) {
    Batch& last = batches_.back();
    if (texture == 0 || last.texture == 0 || last.texture == texture) {
      if (texture != 0) last.texture = texture;
      return;
    }
  }
  batches_.push_back({texture, vertices_.size(), 0});
}

void UiPass::addImage(const UiImage& image, const CanvasScale& canvas, TextureCache& textures) {
  // Rejecting empty rectangles here also protects the division by size below.
  if (image.color.a <= 0.0f || image.rect.width <= 0.0f || image.rect.height <= 0.0f) return;
  const std::vector<glm::vec2> triangles =
      image.filled ? fillTriangles(image.rect, image.fillMethod, image.fillOrigin,
                                   image.fillClockwise, image.fillAmount)
                   : fillTriangles(image.rect, FillMethod::Horizontal, FillOrigin::Left, true, 1);
  if (triangles.empty()) return;
  const GLuint texture = image.sprite ? textures.get(image.sprite) : 0;
  useTexture(texture);
  const float ppu = canvas.pixelsPerUnit;
  const glm::vec2 origin(image.rect.x, image.rect.y), size(image.rect.width, image.rect.height);
  const glm::vec4 shape(shapeKind(image.shape), texture ? 1.0f : 0.0f, image.cornerRadius * ppu,
                        image.ringWidth * ppu);
  for (const glm::vec2& p : triangles) {
    // Measured against the full rectangle, not the filled part, so a partial fill crops the sprite
    // and shape instead of squeezing them.
    const glm::vec2 local = (p - origin) / size;
    // v counts from the top row of the sprite, local y from the bottom of the rectangle.
    const glm::vec2 uv(glm::mix(image.uvRect.x, image.uvRect.z, local.x),
                       glm::mix(image.uvRect.w, image.uvRect.y, local.y));
    vertices_.push_back({p * ppu, uv, local, image.color, shape, size * ppu});
  }
  batches_.back().count += triangles.size();
}

// Lays the text out once and emits its quads up to twice, first as a shadow and then in their own
// colours.
void UiPass::addText(const UiText& text, const CanvasScale& canvas, TextureCache& textures) {
  const TextLayout layout = layoutText(text, fonts_, canvas.pixelsPerUnit);
  if (!layout.atlas || layout.quads.empty()) return;
  useTexture(textures.get(*layout.atlas));
  const float ppu = canvas.pixelsPerUnit;
  const auto addGlyphs = [&](glm::vec2 offset, const glm::vec4* color) {
    for (const GlyphQuad& q : layout.quads) {
      const glm::vec2 lo = (q.min + offset) * ppu, hi = (q.max + offset) * ppu;
      // A shadow replaces the glyph's colour but keeps its alpha as a factor, so faded glyphs cast
      // equally faded shadows.
      const glm::vec4 c = color ? glm::vec4(glm::vec3(*color), color->a * q.color.a) : q.color;
      const glm::vec4 shape(0.0f, 2.0f, 0.0f, 0.0f);
      const glm::vec2 size = hi - lo;
      // Atlas v grows downward while y grows upward, so the bottom corners take uvMax.y.
      const UiVertex corners[4] = {
          {lo, {q.uvMin.x, q.uvMax.y}, {0, 0}, c, shape, size},
          {{lo.x, hi.y}, q.uvMin, {0, 1}, c, shape, size},
          {hi, {q.uvMax.x, q.uvMin.y}, {1, 1}, c, shape, size},
          {{hi.x, lo.y}, q.uvMax, {1, 0}, c, shape, size},
      };
      vertices_.insert(vertices_.end(),
                       {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
      batches_.back().count += 6;
    }
  };
  // The shadow goes first to lie underneath. Its offset is rounded to whole pixels: 1 unit at 1.3
  // pixels per unit becomes 1 pixel, so the shadow's glyphs sit on the pixel grid just as the text
  // does.
  if (text.shadowColor.a > 0.0f)
    addGlyphs(glm::round(text.shadowOffset * ppu) / ppu, &text.shadowColor);
  addGlyphs(glm::vec2(0.0f), nullptr);
}

void UiPass::draw(const UiDrawList& list, int width, int height, TextureCache& textures,
                  RenderStats& stats) {
  if (!ready_ || list.commands.empty() || width <= 0 || height <= 0) return;
  const CanvasScale canvas =
      canvasScale(list.referenceSize, list.matchWidthOrHeight, width, height);
  vertices_.clear();
  batches_.clear();
  for (const UiDrawCommand& command : list.commands) {
    if (command.kind == UiDrawCommand::Kind::Image) {
      addImage(command.image, canvas, textures);
    } else {
      addText(command.text, canvas, textures);
    }
  }
  // Commands may all have been skipped as invisible or empty, which leaves nothing to upload.
  if (vertices_.empty()) return;
  program_.use();
  program_.set("uViewport", glm::vec2(static_cast<float>(width), static_cast<float>(height)));
  program_.set("uTexture", 0);
  glViewport(0, 0, width, height);
  // Elements overlap by list order alone, so depth is ignored. Depth testing and culling stay off
  // afterwards; a later pass that needs them must enable them.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Alpha gets its own factors so the target's coverage stays right: 0.5 over an opaque pixel
  // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  for (const Batch& batch : batches_) {
    if (batch.count == 0) continue;
    // A batch that never adopted a texture binds the white one, so the sampler has a valid
    // texture.
    glBindTexture(GL_TEXTURE_2D, batch.texture ? batch.texture : textures.white());
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    ++stats.drawCalls;
    stats.triangles += static_cast<long long>(batch.count / 3);
  }
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace eng::gl
