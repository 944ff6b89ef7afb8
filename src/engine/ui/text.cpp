/*
 * Turns a label's settings into runs of one colour and into its draw command. With rich text off
 * the whole string is a single run and any tags stay in it as characters.
 */
#include "engine/ui/text.h"

namespace eng::ui {

std::string Text::plainText() const {
  if (!richText_) return text_;
  std::string plain;
  for (const ColorSpan& span : spans()) plain += span.text;
  return plain;
}

std::vector<ColorSpan> Text::spans() const {
  if (!richText_) return {{text_, color_}};
  return parseColorTags(text_, color_);
}

void Text::setAlignment(HAlign horizontal, VAlign vertical) {
  hAlign_ = horizontal;
  vAlign_ = vertical;
}

UiText Text::drawData(const UiRect& rect, float alpha) const {
  UiText text;
  text.rect = rect;
  text.text = text_;
  text.richText = richText_;
  text.fontSize = fontSize_;
  text.bold = bold_;
  text.color = color_;
  text.color.a *= alpha;
  text.hAlign = hAlign_;
  text.vAlign = vAlign_;
  text.wrap = wrap_;
  // Tagged runs carry their own alpha; the label's alpha scales them all.
  const float labelAlpha = color_.a * alpha;
  // Untagged runs start opaque because the loop below applies the label's alpha; starting from
  // color_ would apply it twice. With color_.a and `alpha` both 0.5, an untagged run ends at 0.25.
  const vec4 opaque(vec3(color_), 1.0f);
  std::vector<ColorSpan> runs =
      richText_ ? parseColorTags(text_, opaque) : std::vector<ColorSpan>{{text_, opaque}};
  for (ColorSpan& run : runs) run.color.a *= labelAlpha;
  text.spans = std::move(runs);
  return text;
}

}  // namespace eng::ui
