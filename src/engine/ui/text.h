#pragma once
// A UI text label. Rich text carries colour tags, "<color=#RRGGBBAA>red</color> plain"; tags
// that do not balance show as written. The size is fixed (no best fit): long text wraps inside
// the element or runs past it.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fadeable.h"
#include "engine/core/math.h"
#include "engine/render/color_tags.h"
#include "engine/render/ui_draw.h"

namespace eng::ui {

class Text : public Component, public Fadeable {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  // The text without its colour tags, as the player reads it.
  std::string plainText() const;
  // Runs of one colour; runs outside tags take the text's colour.
  std::vector<ColorSpan> spans() const;

  vec4 color() const { return color_; }
  void setColor(vec4 color) { color_ = color; }
  // Fade tweens drive these.
  float alpha() const override { return color_.a; }
  void setAlpha(float alpha) override { color_.a = alpha; }
  float fontSize() const { return fontSize_; }
  void setFontSize(float size) { fontSize_ = size; }
  bool bold() const { return bold_; }
  void setBold(bool bold) { bold_ = bold; }
  HAlign horizontalAlignment() const { return hAlign_; }
  VAlign verticalAlignment() const { return vAlign_; }
  void setAlignment(HAlign horizontal, VAlign vertical);
  bool richText() const { return richText_; }
  void setRichText(bool rich) { richText_ = rich; }
  bool wrap() const { return wrap_; }
  void setWrap(bool wrap) { wrap_ = wrap; }
  // Off by default: labels do not catch presses meant for what lies under them.
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool target) { raycastTarget_ = target; }

  // The draw command for this text on `rect`; `alpha` multiplies every run, tagged ones too,
  // so a fade takes the whole label.
  UiText drawData(const UiRect& rect, float alpha) const;

 private:
  std::string text_;
  vec4 color_{1};
  float fontSize_ = 28;
  bool bold_ = false;
  HAlign hAlign_ = HAlign::Center;
  VAlign vAlign_ = VAlign::Middle;
  bool richText_ = true;
  bool wrap_ = true;
  bool raycastTarget_ = false;
};

}  // namespace eng::ui
