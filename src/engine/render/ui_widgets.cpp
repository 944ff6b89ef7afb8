/*
 * Turns widget states into images for the draw list: a button's look becomes a colour multiplier
 * and a small shift on one image, and a joystick becomes three images added from back to front.
 */
#include "engine/render/ui_widgets.h"

#include <algorithm>

namespace eng {

glm::vec4 buttonTint(ButtonLook look) {
  switch (look) {
    case ButtonLook::Highlighted:
      return {0.96f, 0.96f, 0.96f, 1.0f};
    case ButtonLook::Pressed:
      return {0.78f, 0.78f, 0.78f, 1.0f};
    case ButtonLook::Unusable:
      return {0.78f, 0.78f, 0.78f, 0.5f};
    case ButtonLook::Normal:
      break;
  }
  return glm::vec4(1.0f);
}

UiImage buttonImage(UiImage image, ButtonLook look) {
  image.color *= buttonTint(look);
  // The shift is 4% of the height, capped at 3: a button 50 high moves by 2, one 100 high by 3.
  if (look == ButtonLook::Pressed) image.rect.y -= std::min(3.0f, image.rect.height * 0.04f);
  return image;
}

void addJoystick(UiDrawList& list, const JoystickLook& look) {
  const float r = look.radius;
  UiImage base;
  base.rect = {look.centre.x - r, look.centre.y - r, 2 * r, 2 * r};
  base.shape = UiShape::Circle;
  base.color = look.baseColor;
  base.color.a *= look.alpha * 0.6f;
  list.add(base);

  UiImage rim = base;
  // The copy supplies the rectangle; the colour is replaced whole, so the base's 0.6 fade does not
  // carry over.
  rim.shape = UiShape::Ring;
  rim.ringWidth = std::max(2.0f, r * 0.06f);
  rim.color = look.ringColor;
  rim.color.a *= look.alpha;
  list.add(rim);

  // With a radius of 90, a full push along one axis moves the knob 49.5; its own radius is 37.8,
  // so its edge reaches 87.3, just inside the base.
  const glm::vec2 knob = glm::clamp(look.knob, -1.0f, 1.0f) * (r * 0.55f);
  const float kr = r * 0.42f;
  UiImage stick;
  stick.rect = {look.centre.x + knob.x - kr, look.centre.y + knob.y - kr, 2 * kr, 2 * kr};
  stick.shape = UiShape::Circle;
  stick.color = look.knobColor;
  stick.color.a *= look.alpha;
  list.add(stick);
}

}  // namespace eng
