#pragma once
// Lays UI text out into glyph quads: colour spans, line breaks and word wrap, alignment inside
// the text's rectangle. Works in window pixels so glyphs sit on whole pixels, and returns canvas
// units.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/glyph_atlas.h"
#include "engine/render/ui_draw.h"

namespace eng {

struct GlyphQuad {
  glm::vec2 min{0.0f}, max{0.0f};      // canvas units, bottom-left origin
  glm::vec2 uvMin{0.0f}, uvMax{0.0f};  // atlas, v from the top row (uvMin.v is the glyph top)
  glm::vec4 color{1.0f};
};

struct TextLayout {
  const GlyphAtlas* atlas = nullptr;  // null when the font is missing
  std::vector<GlyphQuad> quads;
  int lineCount = 0;
  float width = 0.0f;  // widest line, canvas units
  float height = 0.0f;
};

// The colour runs a text draws with: its explicit spans, or its string with tags parsed.
std::vector<ColorSpan> textSpans(const UiText& text);
TextLayout layoutText(const UiText& text, FontLibrary& fonts, float pixelsPerUnit);

}  // namespace eng
