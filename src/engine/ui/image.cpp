/*
 * Holds the fill amount in range and copies the image's settings into a draw command.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

void Image::setFillAmount(float amount) {
  // NaN needs its own case because std::clamp would pass it through.
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

UiImage Image::drawData(const UiRect& rect, float alpha) const {
  UiImage image;
  image.rect = rect;
  image.color = color_;
  // Only the command's copy is scaled, so group alpha never builds up in color_.
  image.color.a *= alpha;
  image.sprite = sprite_;
  image.shape = shape_;
  image.cornerRadius = cornerRadius_;
  image.filled = filled_;
  image.fillAmount = fillAmount_;
  image.fillMethod = fillMethod_;
  image.fillOrigin = fillOrigin_;
  image.fillClockwise = fillClockwise_;
  return image;
}

}  // namespace eng::ui
