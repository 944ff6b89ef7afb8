/*
 * Checks how text with colour tags is split into runs, each with its text and colour. Well-formed
 * tags vanish from the text and colour what they enclose, while one bad tag leaves the whole
 * string as plain text in the base colour.
 */
#include "engine/render/color_tags.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kRed{1, 0, 0, 1};
// The hex alpha 80 is 128 of 255, slightly more than one half.
const glm::vec4 kHalfGreen{0, 1, 0, 128.0f / 255.0f};

std::string joined(const std::vector<ColorSpan>& spans) {
  std::string text;
  for (const ColorSpan& s : spans) text += s.text;
  return text;
}

TEST(ColorTags, SplitsTextIntoColouredRuns) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<ColorSpan> expected;
  };
  // Closing a nested tag returns to the colour of the tag around it, not to the base. An empty tag
  // leaves no run behind, and the text on both sides joins into one.
  const Case cases[] = {
      {"plain", "Stomp", {{"Stomp", kWhite}}},
      {"one tag", "a<color=#FF0000FF>b</color>c", {{"a", kWhite}, {"b", kRed}, {"c", kWhite}}},
      {"six digits mean opaque", "<color=#ff0000>b</color>", {{"b", kRed}}},
      {"alpha", "<color=#00FF0080>g</color>", {{"g", kHalfGreen}}},
      {"named", "<color=red>b</color>", {{"b", kRed}}},
      {"nested",
       "<color=#FF0000FF>r<color=#00FF0080>g</color>r</color>",
       {{"r", kRed}, {"g", kHalfGreen}, {"r", kRed}}},
      {"empty tag", "x<color=red></color>y", {{"xy", kWhite}}},
  };
  for (const Case& c : cases) {
    const std::vector<ColorSpan> spans = parseColorTags(c.text, kWhite);
    // Stops on a wrong count, since the loop below indexes both lists together.
    ASSERT_EQ(spans.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].text, c.expected[i].text) << c.name;
      for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(spans[i].color[k], c.expected[i].color[k], 1e-3f) << c.name;
    }
  }
}

TEST(ColorTags, UnbalancedOrBadTagsShowAsWritten) {
  // Some of these contain a valid part, such as the closed pair before the extra closing tag. Even
  // that stays uncoloured, so the parser must judge the whole string before it drops any tag.
  const char* cases[] = {
      "<color=#FF0000FF>never closed",        "closed</color> without an open",
      "<color=#FF0000FF>one</color></color>", "<color=#GG0000FF>bad digits</color>",
      "<color=#FF00>short</color>",           "<color=#FF0000FF unterminated",
      "<color=mauve>unknown name</color>",
  };
  for (const char* text : cases) {
    const std::vector<ColorSpan> spans = parseColorTags(text, kWhite);
    ASSERT_EQ(spans.size(), 1u) << text;
    EXPECT_EQ(spans[0].text, text);
    EXPECT_EQ(spans[0].color, kWhite) << text;
  }
}

TEST(ColorTags, TextOutsideTagsKeepsTheBaseColour) {
  // A base other than white, with its own alpha, shows that untagged text takes the caller's
  // colour and not a fixed default.
  const glm::vec4 base{0.2f, 0.3f, 0.4f, 0.5f};
  const auto spans = parseColorTags("a <color=red>b</color> c", base);
  EXPECT_EQ(joined(spans), "a b c");
  EXPECT_EQ(spans.front().color, base);
  EXPECT_EQ(spans.back().color, base);
}

}  // namespace
}  // namespace eng
