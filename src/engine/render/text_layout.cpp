/*
 * Turns a text into positioned glyph quads in one pass per call. The spans are flattened into a
 * list of coloured characters, breakLines cuts that list into index ranges with measured widths,
 * and layoutText aligns each range and walks it with a pen. Work is done in pixels and divided by
 * the scale on output. Measuring and placing must use the same advances and kerning, or aligned
 * lines would drift.
 */
#include "engine/render/text_layout.h"

#include <cmath>

namespace eng {
namespace {

struct Char {
  char32_t codepoint;
  glm::vec4 color;
};

struct Line {
  std::size_t begin = 0, end = 0;  // into the character list
  float width = 0.0f;              // pixels
};

std::vector<Char> flatten(const std::vector<ColorSpan>& spans) {
  std::vector<Char> chars;
  for (const ColorSpan& span : spans) {
    for (const char32_t cp : decodeUtf8(span.text)) chars.push_back({cp, span.color});
  }
  return chars;
}

// Kerning is skipped for a line's first character, since its neighbour sits on the line before.
// The result therefore depends on where the line begins.
float advance(const GlyphAtlas& atlas, const std::vector<Char>& chars, std::size_t i,
              std::size_t lineBegin) {
  float a = atlas.glyph(chars[i].codepoint).advance;
  if (i > lineBegin) a += atlas.kerning(chars[i - 1].codepoint, chars[i].codepoint);
  return a;
}

float measure(const GlyphAtlas& atlas, const std::vector<Char>& chars, std::size_t begin,
              std::size_t end) {
  float width = 0.0f;
  for (std::size_t i = begin; i < end; ++i) width += advance(atlas, chars, i, begin);
  return width;
}

// Greedy word wrap: a line breaks at its last space before it overflows; a single word wider
// than the rectangle breaks between letters.
std::vector<Line> breakLines(const GlyphAtlas& atlas, const std::vector<Char>& chars,
                             float maxWidth, bool wrap) {
  std::vector<Line> lines;
  std::size_t begin = 0;
  std::size_t lastSpace = std::string::npos;
  float pen = 0.0f;
  const auto finish = [&](std::size_t end, std::size_t next) {
    lines.push_back({begin, end, measure(atlas, chars, begin, end)});
    begin = next;
    lastSpace = std::string::npos;
    pen = 0.0f;
  };
  wrap = wrap && maxWidth > 0.0f;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t cp = chars[i].codepoint;
    if (cp == U'\n') {
      finish(i, i + 1);
      continue;
    }
    const float a = advance(atlas, chars, i, begin);
    // A space never forces a break, so it may hang past the edge. Requiring i > begin keeps at
    // least one character on a line even when the rectangle is narrower than a glyph.
    if (wrap && cp != U' ' && i > begin && pen + a > maxWidth) {
      if (lastSpace != std::string::npos) {
        finish(lastSpace, lastSpace + 1);
      } else {
        finish(i, i);
      }
      // Characters after the break were already passed, so their width is carried to the new line.
      // With advances of 10 and a width of 45, "ab cd" overflows at d: the first line is "ab", and
      // the pen restarts at 10 for c, then 20 with d.
      pen = measure(atlas, chars, begin, i);
      pen += advance(atlas, chars, i, begin);
      continue;
    }
    if (cp == U' ') lastSpace = i;
    pen += a;
  }
  // The last line is added even when empty, so there is at least one line and the size() - 1 in
  // layoutText cannot wrap around.
  lines.push_back({begin, chars.size(), measure(atlas, chars, begin, chars.size())});
  return lines;
}

}  // namespace

std::vector<ColorSpan> textSpans(const UiText& text) {
  if (!text.spans.empty()) return text.spans;
  if (text.richText) return parseColorTags(text.text, text.color);
  return {{text.text, text.color}};
}

TextLayout layoutText(const UiText& text, FontLibrary& fonts, float pixelsPerUnit) {
  TextLayout layout;
  const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
  layout.atlas = fonts.atlas(text.bold, text.fontSize * ppu);
  if (!layout.atlas) return layout;
  const GlyphAtlas& atlas = *layout.atlas;
  const std::vector<Char> chars = flatten(textSpans(text));
  const std::vector<Line> lines = breakLines(atlas, chars, text.rect.width * ppu, text.wrap);

  const float lineHeight = std::round(atlas.lineHeight() * text.lineSpacing);
  // Three lines at a line height of 20, ascent 15 and descent 5 make a block of 2 * 20 + 15 + 5 =
  // 60.
  const float blockHeight =
      lineHeight * static_cast<float>(lines.size() - 1) + atlas.ascent() + atlas.descent();
  const float left = text.rect.x * ppu, right = (text.rect.x + text.rect.width) * ppu;
  const float bottom = text.rect.y * ppu, top = (text.rect.y + text.rect.height) * ppu;
  float firstBaseline = top - atlas.ascent();
  if (text.vAlign == VAlign::Middle) {
    // The block's top lies half its height above the middle, and the baseline one ascent below
    // that: a rectangle from 0 to 100 with that block gives 50 + 30 - 15 = 65.
    firstBaseline = (top + bottom) * 0.5f + blockHeight * 0.5f - atlas.ascent();
  } else if (text.vAlign == VAlign::Bottom) {
    firstBaseline = bottom + blockHeight - atlas.ascent();
  }
  firstBaseline = std::round(firstBaseline);

  for (std::size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    float pen = left;
    if (text.hAlign == HAlign::Center) pen = (left + right - line.width) * 0.5f;
    if (text.hAlign == HAlign::Right) pen = right - line.width;
    pen = std::round(pen);
    const float baseline = firstBaseline - lineHeight * static_cast<float>(l);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      if (i > line.begin) pen += atlas.kerning(chars[i - 1].codepoint, chars[i].codepoint);
      const GlyphInfo& g = atlas.glyph(chars[i].codepoint);
      // Glyphs without an area, such as a blank, get no quad but still move the pen.
      if (g.x1 > g.x0 && g.y1 > g.y0) {
        GlyphQuad q;
        // Glyph offsets grow downwards while the canvas grows upwards, so y1 gives the lower edge.
        q.min = glm::vec2(pen + g.x0, baseline - g.y1) / ppu;
        q.max = glm::vec2(pen + g.x1, baseline - g.y0) / ppu;
        q.uvMin = {g.u0, g.v0};
        q.uvMax = {g.u1, g.v1};
        q.color = chars[i].color;
        layout.quads.push_back(q);
      }
      pen += g.advance;
    }
    layout.width = std::max(layout.width, line.width / ppu);
  }
  layout.lineCount = static_cast<int>(lines.size());
  layout.height = blockHeight / ppu;
  return layout;
}

}  // namespace eng
