/*
 * Lays out text with real fonts and measures the glyph quads that result. Most checks reduce a
 * layout to the box around its quads and compare that with the text's rectangle, in canvas units
 * with y up. Others count lines or quads, or read quad colours. The UTF-8 decoder that turns bytes
 * into code points is tested on its own at the end.
 */
#include "engine/render/text_layout.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace eng {
namespace {

FontLibrary& fonts() {
  // Built on the first call and then shared, so the tests in this program use the same library and
  // whatever it has loaded.
  static FontLibrary library;
  return library;
}

UiText textIn(UiRect rect, std::string s, float size = 24) {
  UiText t;
  t.rect = rect;
  t.text = std::move(s);
  t.fontSize = size;
  return t;
}

struct Extent {
  // Starts inside out so that the first quad sets both corners. With no quads it stays that way,
  // and an upper limit on max then holds trivially.
  glm::vec2 min{1e9f}, max{-1e9f};
};
Extent extent(const TextLayout& layout) {
  Extent e;
  for (const GlyphQuad& q : layout.quads) {
    e.min = glm::min(e.min, q.min);
    e.max = glm::max(e.max, q.max);
  }
  return e;
}

TEST(TextLayout, DejaVuFontsLoad) {
  // Both must be fatal checks, since the atlas is dereferenced just below.
  ASSERT_NE(fonts().atlas(false, 24), nullptr) << FontLibrary::kDefaultRegular;
  ASSERT_NE(fonts().atlas(true, 24), nullptr) << FontLibrary::kDefaultBold;
  const GlyphAtlas& atlas = *fonts().atlas(false, 24);
  EXPECT_GT(atlas.glyph(U'W').advance, atlas.glyph(U'i').advance);
  EXPECT_GT(atlas.glyph(U'\u00e9').x1, 0.0f);  // Latin-1 is baked
}

TEST(TextLayout, WrapsAtSpacesToFitTheWidth) {
  const UiText text = textIn({0, 0, 200, 400}, "the quick brown fox jumps over the lazy dino");
  const TextLayout layout = layoutText(text, fonts(), 1.0f);
  EXPECT_GT(layout.lineCount, 2);
  const Extent e = extent(layout);
  EXPECT_GE(e.min.x, -1.0f);  // a glyph quad may carry a pixel of empty padding
  EXPECT_LE(e.max.x, 200.0f);
  EXPECT_LE(e.max.y, 400.0f);  // starts at the top of the rectangle

  UiText noWrap = text;
  noWrap.wrap = false;
  EXPECT_EQ(layoutText(noWrap, fonts(), 1.0f).lineCount, 1);
  // The empty line between the two breaks counts as a line of its own: one, two, empty, four.
  EXPECT_EQ(layoutText(textIn({0, 0, 200, 400}, "one\ntwo\n\nfour"), fonts(), 1.0f).lineCount, 4);
  // A word wider than the rectangle breaks between letters rather than overflowing.
  const TextLayout longWord = layoutText(textIn({0, 0, 60, 400}, "Tyrannosaurus"), fonts(), 1.0f);
  EXPECT_GT(longWord.lineCount, 1);
  EXPECT_LE(extent(longWord).max.x, 60.0f);
}

TEST(TextLayout, AlignmentPlacesTheBlockInTheRectangle) {
  struct Case {
    HAlign h;
    VAlign v;
  };
  const UiRect rect{100, 100, 400, 200};
  for (const Case c : {Case{HAlign::Left, VAlign::Top}, Case{HAlign::Center, VAlign::Middle},
                       Case{HAlign::Right, VAlign::Bottom}}) {
    UiText text = textIn(rect, "Stomp");
    text.hAlign = c.h;
    text.vAlign = c.v;
    const Extent e = extent(layoutText(text, fonts(), 1.0f));
    // Each value is the gap between the text and one edge of the rectangle, so 0 means flush. For
    // centred text the two opposite gaps are subtracted, which gives 0 when they are equal
    // whatever the text's width.
    const float left = e.min.x - rect.x, right = rect.x + rect.width - e.max.x;
    const float below = e.min.y - rect.y, above = rect.y + rect.height - e.max.y;
    // Flush against the named edges (within a glyph's side bearing), centred between the others.
    const float horizontal = c.h == HAlign::Left    ? left
                             : c.h == HAlign::Right ? right
                                                    : left - right;
    const float vertical = c.v == VAlign::Top      ? above
                           : c.v == VAlign::Bottom ? below
                                                   : above - below;
    EXPECT_LT(std::abs(horizontal), 4.0f) << static_cast<int>(c.h);
    EXPECT_LT(std::abs(vertical), 10.0f) << static_cast<int>(c.v);
  }
}

TEST(TextLayout, QuadsCarryTheirSpanColours) {
  UiText text = textIn({0, 0, 500, 100}, "a<color=#FF0000FF>bc</color> d");
  // Blue differs from the tag's red in both channels, so the last quad shows that the closing tag
  // brings back the text's own colour.
  text.color = {0, 0, 1, 1};
  const TextLayout layout = layoutText(text, fonts(), 1.0f);
  ASSERT_EQ(layout.quads.size(), 4u);  // the space draws nothing
  EXPECT_EQ(layout.quads[0].color, glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(layout.quads[1].color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(layout.quads[2].color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(layout.quads[3].color, glm::vec4(0, 0, 1, 1));

  UiText raw = text;
  raw.richText = false;  // tags drawn as written
  // The expected string leaves out the space before the d because a space has no quad. That makes
  // 17 characters for the opening tag, 8 for the closing one and 4 letters, 29 quads.
  EXPECT_EQ(layoutText(raw, fonts(), 1.0f).quads.size(),
            std::string("a<color=#FF0000FF>bc</color>d").size());
}

TEST(TextLayout, ScaleKeepsTheLayoutInCanvasUnits) {
  const UiText text = textIn({0, 0, 300, 100}, "Stomp City");
  const Extent one = extent(layoutText(text, fonts(), 1.0f));
  const Extent two = extent(layoutText(text, fonts(), 2.0f));
  // Quads given in pixels would make the second block twice as wide. The 3 units allow for glyph
  // sizes that do not scale exactly.
  EXPECT_NEAR(one.max.x - one.min.x, two.max.x - two.min.x, 3.0f);
}

TEST(TextLayout, MissingFontDrawsNothingAndSaysSo) {
  setLogEcho(false);
  // Emptied first so that the message found at the end can only come from this test.
  clearLog();
  FontLibrary missing("/nonexistent/font.ttf", "/nonexistent/bold.ttf");
  const TextLayout layout = layoutText(textIn({0, 0, 100, 100}, "x"), missing, 1.0f);
  EXPECT_EQ(layout.atlas, nullptr);
  EXPECT_TRUE(layout.quads.empty());
  EXPECT_TRUE(logContains("cannot open /nonexistent/font.ttf"));
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
  // Two bytes give 5 and 6 bits: C3 A9 is 3 * 64 + 0x29 = 0xE9.
  EXPECT_EQ(decodeUtf8("d\xC3\xA9j\xC3\xA0"), U"d\u00e9j\u00e0");
  EXPECT_EQ(decodeUtf8("\xE2\x82\xAC"), U"\u20ac");
  // FF cannot start a sequence, so it alone is replaced and decoding resumes at the z.
  EXPECT_EQ(decodeUtf8("a\xFFz"), U"a\uFFFDz");
  EXPECT_EQ(decodeUtf8("a\xC3"), U"a\uFFFD");    // cut short
  // The z is no continuation byte, so it must be kept as a character and not swallowed with the
  // broken sequence.
  EXPECT_EQ(decodeUtf8("a\xC3z"), U"a\uFFFDz");  // bad continuation
}

}  // namespace
}  // namespace eng
