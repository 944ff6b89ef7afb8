#pragma once
// Ease curves of the tween packages. The order of the enumeration is part of the content's
// interface: scenes and behaviours name an ease by its index in this list (linear is 21).
//
// Each curve maps the fraction of time gone, 0..1, to the fraction of the way covered. Every
// curve starts at 0; all but punch end at 1 (a punch shakes and settles back where it began).
// Back, elastic and spring overshoot on the way.

#include <optional>
#include <string_view>

namespace eng::tween {

enum class Ease {
  easeInQuad,
  easeOutQuad,
  easeInOutQuad,
  easeInCubic,
  easeOutCubic,
  easeInOutCubic,
  easeInQuart,
  easeOutQuart,
  easeInOutQuart,
  easeInQuint,
  easeOutQuint,
  easeInOutQuint,
  easeInSine,
  easeOutSine,
  easeInOutSine,
  easeInExpo,
  easeOutExpo,
  easeInOutExpo,
  easeInCirc,
  easeOutCirc,
  easeInOutCirc,
  linear,
  spring,
  easeInBounce,
  easeOutBounce,
  easeInOutBounce,
  easeInBack,
  easeOutBack,
  easeInOutBack,
  easeInElastic,
  easeOutElastic,
  easeInOutElastic,
  punch,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::punch) + 1;

// The eased fraction at `t` (clamped to 0..1).
float ease(Ease curve, float t);

std::string_view easeName(Ease curve);
// By name, without regard to case ("easeoutback" works), or nothing.
std::optional<Ease> easeFromName(std::string_view name);
// By index in the list above, or nothing.
std::optional<Ease> easeFromIndex(int index);

}  // namespace eng::tween
