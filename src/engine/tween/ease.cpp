/*
 * Turns a fraction of time into an eased fraction, and finds curves by name or index. The public
 * entry clamps the time to 0..1 before evaluate picks the formula, and the helpers rely on that
 * range without checking it. Many in-out curves are joined from an in curve squeezed into the
 * first half and an out curve in the second. The name table and the index casts both depend on the
 * order of the enumeration.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace eng::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // the usual overshoot: about 10% past the end

float power(float t, int exponent) {
  float result = t;
  for (int i = 1; i < exponent; ++i) result *= t;
  return result;
}

float inPower(float t, int exponent) {
  return power(t, exponent);
}
// The in curve turned about the middle: t = 0.25 with exponent 2 gives 1 - 0.75 * 0.75 = 0.4375.
float outPower(float t, int exponent) {
  return 1 - power(1 - t, exponent);
}
// The in curve over the first half, mirrored over the second.
float inOutPower(float t, int exponent) {
  // Doubling t runs the power over its full range in half the time. With exponent 2, t = 0.25
  // gives 0.125 and t = 0.75 gives 0.875; the halves meet at 0.5.
  if (t < 0.5f) return 0.5f * power(2 * t, exponent);
  return 1 - 0.5f * power(2 * (1 - t), exponent);
}

// Four parabolas of equal steepness. k is 2.75 squared, so the first reaches 1 at t = 1 / 2.75.
// Each later one is centred on its stretch and lifted so that it touches 1 at both ends: in the
// second, k * (0.5 / 2.75)^2 is 0.25, on top of 0.75.
float outBounce(float t) {
  constexpr float k = 7.5625f;
  if (t < 1 / 2.75f) return k * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}

float inBounce(float t) {
  return 1 - outBounce(1 - t);
}

float inExpo(float t) {
  // The formula alone would start at 2^-10, about 0.001, so the start is pinned to exactly 0;
  // outExpo pins its end for the same reason.
  return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
float outExpo(float t) {
  return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}

float inCirc(float t) {
  // A quarter circle. Outside -1..1 the root would be of a negative number, giving NaN.
  return 1 - std::sqrt(1 - t * t);
}
float outCirc(float t) {
  return std::sqrt(1 - (t - 1) * (t - 1));
}

float inBack(float t, float s) {
  // Negative until t = s / (s + 1), about 0.63 for kBack: this is the pull back before moving on.
  // At t = 1 the bracket is 1 whatever s is.
  return t * t * ((s + 1) * t - s);
}
float outBack(float t, float s) {
  const float u = t - 1;
  return u * u * ((s + 1) * u + s) + 1;
}

// Elastic curves: a sine of period `period` under an exponential envelope; the phase shift
// p/4 puts the peaks where the envelope meets them.
float inElastic(float t, float period) {
  // The envelope is still 2^-10 at t = 0, so the ends are returned exactly instead of computed.
  if (t == 0 || t == 1) return t;
  const float shift = period / 4;
  const float u = t - 1;
  return -std::pow(2.0f, 10 * u) * std::sin((u - shift) * 2 * kPi / period);
}
float outElastic(float t, float period) {
  if (t == 0 || t == 1) return t;
  const float shift = period / 4;
  // Near t = 0 the shifted sine is close to -1 and cancels the + 1, so the curve leaves from 0.
  return std::pow(2.0f, -10 * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
}

// A damped wobble that overshoots early and settles on the end.
float spring(float t) {
  // The factor (1 - t)^2.2 silences the sine at t = 1, leaving exactly 1. Its fractional exponent
  // needs 1 - t not to be negative.
  const float wobble = std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
  return (wobble + t) * (1 + 1.2f * (1 - t));
}

// A shake that decays back to the start: the elastic envelope without the settling offset.
float punch(float t) {
  if (t == 0 || t == 1) return 0;
  constexpr float period = 0.3f;
  // Without a phase shift the sine starts at 0. The first peak is near a quarter period: t = 0.075
  // gives 2^-0.75, about 0.59.
  return std::pow(2.0f, -10 * t) * std::sin(t * 2 * kPi / period);
}

float evaluate(Ease curve, float t) {
  switch (curve) {
    case Ease::easeInQuad:
      return inPower(t, 2);
    case Ease::easeOutQuad:
      return outPower(t, 2);
    case Ease::easeInOutQuad:
      return inOutPower(t, 2);
    case Ease::easeInCubic:
      return inPower(t, 3);
    case Ease::easeOutCubic:
      return outPower(t, 3);
    case Ease::easeInOutCubic:
      return inOutPower(t, 3);
    case Ease::easeInQuart:
      return inPower(t, 4);
    case Ease::easeOutQuart:
      return outPower(t, 4);
    case Ease::easeInOutQuart:
      return inOutPower(t, 4);
    case Ease::easeInQuint:
      return inPower(t, 5);
    case Ease::easeOutQuint:
      return outPower(t, 5);
    case Ease::easeInOutQuint:
      return inOutPower(t, 5);
    case Ease::easeInSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::easeOutSine:
      return std::sin(t * kPi / 2);
    case Ease::easeInOutSine:
      return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::easeInExpo:
      return inExpo(t);
    case Ease::easeOutExpo:
      return outExpo(t);
    case Ease::easeInOutExpo:
      if (t == 0 || t == 1) return t;
      // Each half sees its own 0..1: t = 0.25 passes 0.5 to the in curve, t = 0.75 passes 0.5 to
      // the out curve.
      return t < 0.5f ? 0.5f * inExpo(2 * t) : 0.5f + 0.5f * outExpo(2 * t - 1);
    case Ease::easeInCirc:
      return inCirc(t);
    case Ease::easeOutCirc:
      return outCirc(t);
    case Ease::easeInOutCirc:
      return t < 0.5f ? 0.5f * inCirc(2 * t) : 0.5f + 0.5f * outCirc(2 * t - 1);
    case Ease::linear:
      return t;
    case Ease::spring:
      return spring(t);
    case Ease::easeInBounce:
      return inBounce(t);
    case Ease::easeOutBounce:
      return outBounce(t);
    case Ease::easeInOutBounce:
      return t < 0.5f ? 0.5f * inBounce(2 * t) : 0.5f + 0.5f * outBounce(2 * t - 1);
    case Ease::easeInBack:
      return inBack(t, kBack);
    case Ease::easeOutBack:
      return outBack(t, kBack);
    case Ease::easeInOutBack: {
      // Each half is drawn at half height, so s is raised to about 2.59 to keep the overshoot near
      // 10% of the whole way.
      const float s = kBack * 1.525f;
      return t < 0.5f ? 0.5f * inBack(2 * t, s) : 0.5f + 0.5f * outBack(2 * t - 1, s);
    }
    case Ease::easeInElastic:
      return inElastic(t, 0.3f);
    case Ease::easeOutElastic:
      return outElastic(t, 0.3f);
    case Ease::easeInOutElastic:
      // One elastic over the whole span, its period stretched by half.
      return t < 0.5f ? 0.5f * inElastic(2 * t, 0.45f) : 0.5f + 0.5f * outElastic(2 * t - 1, 0.45f);
    case Ease::punch:
      return punch(t);
  }
  // Reached only by a value outside the enumeration, which then moves linearly.
  return t;
}

// Must stay in the order of the enumeration, as names are found by index: entry 21 is "linear". A
// name too few would still compile and leave the last one empty.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "easeInQuad",      "easeOutQuad",      "easeInOutQuad", "easeInCubic",    "easeOutCubic",
    "easeInOutCubic",  "easeInQuart",      "easeOutQuart",  "easeInOutQuart", "easeInQuint",
    "easeOutQuint",    "easeInOutQuint",   "easeInSine",    "easeOutSine",    "easeInOutSine",
    "easeInExpo",      "easeOutExpo",      "easeInOutExpo", "easeInCirc",     "easeOutCirc",
    "easeInOutCirc",   "linear",           "spring",        "easeInBounce",   "easeOutBounce",
    "easeInOutBounce", "easeInBack",       "easeOutBack",   "easeInOutBack",  "easeInElastic",
    "easeOutElastic",  "easeInOutElastic", "punch"};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values other than EOF, which a plain char may
           // hold, hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

float ease(Ease curve, float t) {
  return evaluate(curve, std::clamp(t, 0.0f, 1.0f));
}

// Does no range check, so the curve must be a real member of the enumeration; easeFromIndex gives
// that guarantee for a number.
std::string_view easeName(Ease curve) {
  return kNames[static_cast<std::size_t>(curve)];
}

std::optional<Ease> easeFromName(std::string_view name) {
  for (int i = 0; i < kEaseCount; ++i) {
    if (sameIgnoringCase(kNames[static_cast<std::size_t>(i)], name)) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

std::optional<Ease> easeFromIndex(int index) {
  if (index < 0 || index >= kEaseCount) return std::nullopt;
  return static_cast<Ease>(index);
}

}  // namespace eng::tween
