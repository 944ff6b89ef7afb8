#pragma once
// A UI image: a sprite tinted by a colour, or a solid fill when there is no sprite. A filled
// image shows only `fillAmount` (0..1) of itself, swept by the fill method from the fill
// origin; health bars and the screen shutter are filled images. The alpha is the colour's.

#include "engine/core/component.h"
#include "engine/core/fadeable.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/render/ui_draw.h"

namespace eng::ui {

class Image : public Component, public Fadeable {
 public:
  vec4 color() const { return color_; }
  void setColor(vec4 color) { color_ = color; }
  // Fade tweens drive these.
  float alpha() const override { return color_.a; }
  void setAlpha(float alpha) override { color_.a = alpha; }
  const TextureRef& sprite() const { return sprite_; }
  void setSprite(TextureRef sprite) { sprite_ = std::move(sprite); }
  UiShape shape() const { return shape_; }
  void setShape(UiShape shape) { shape_ = shape; }
  float cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(float radius) { cornerRadius_ = radius; }

  // Filled images.
  bool filled() const { return filled_; }
  void setFilled(bool filled) { filled_ = filled; }
  float fillAmount() const { return fillAmount_; }
  // Held in 0..1 (a health bar below 0 shows empty, not inverted).
  void setFillAmount(float amount);
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method) { fillMethod_ = method; }
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

  // Whether presses on the image hit it (and stop there).
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool target) { raycastTarget_ = target; }

  // The draw command for this image on `rect`, with `alpha` multiplying its own.
  UiImage drawData(const UiRect& rect, float alpha) const;

 private:
  vec4 color_{1};
  TextureRef sprite_;
  UiShape shape_ = UiShape::Rectangle;
  float cornerRadius_ = 8;
  bool filled_ = false;
  float fillAmount_ = 1;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  FillOrigin fillOrigin_ = FillOrigin::Left;
  bool fillClockwise_ = true;
  bool raycastTarget_ = true;
};

}  // namespace eng::ui
