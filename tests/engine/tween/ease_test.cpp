/*
 * Compares the engine's easing functions with double-precision reference formulas. The static
 * table built by cases() pairs a curve with its name and a reference callable, and the tests walk
 * that table instead of naming curves one by one. A new curve therefore needs a row there, at the
 * position given by its enum value. The first test ties the table's size and order to the engine's
 * enum, which is what lets the other tests claim full coverage. They compare sampled values, check
 * both ends, and look curves up by name and index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/tween/ease.h"

namespace {

using eng::tween::Ease;

constexpr double kPi = std::numbers::pi;

// Reference curves written the way the classic easing equations are usually published:
// f(t, b, c, d) with start b = 0, change c = 1, duration d = 1, in double precision.
double outBounceRef(double t) {
  // 7.5625 is 2.75 squared, so this first arc reaches exactly 1 at t = 1 / 2.75.
  if (t < 1 / 2.75) return 7.5625 * t * t;
  // A later arc is the same parabola moved so that its lowest value, floor, lies at centre / 2.75.
  // The constants make neighbouring arcs meet at 1: at t = 1 / 2.75 the second arc has u = -0.5 /
  // 2.75, which gives 0.25 + 0.75.
  auto bump = [](double u, double centre, double floor) {
    u -= centre / 2.75;
    return 7.5625 * u * u + floor;
  };
  if (t < 2 / 2.75) return bump(t, 1.5, 0.75);
  if (t < 2.5 / 2.75) return bump(t, 2.25, 0.9375);
  return bump(t, 2.625, 0.984375);
}
// The out curve mirrored in both time and value, so its small bounces come first.
double inBounceRef(double t) {
  return 1 - outBounceRef(1 - t);
}

double inElasticRef(double t) {
  // The ends need exact answers because the formula leaves a residue of about 2^-10 / 2 at t = 0,
  // far above the 1e-5 tolerance used below.
  if (t == 0 || t == 1) return t;
  // s is a quarter period. It puts the sine at -1 when the shifted t is 0, so the negated product
  // ends on 1.
  const double p = 0.3, s = p / 4;
  t -= 1;
  return -(std::pow(2, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
}
double outElasticRef(double t) {
  if (t == 0 || t == 1) return t;
  const double p = 0.3, s = p / 4;
  return std::pow(2, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}
double inOutElasticRef(double t) {
  if (t == 0 || t == 1) return t;
  // The halves join at 0.5: with the doubled t at 1 both sines are -1, giving -0.5 * -1 on one
  // side and -0.5 + 1 on the other.
  const double p = 0.3 * 1.5, s = p / 4;
  t *= 2;
  if (t < 1) return -0.5 * (std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - s) * (2 * kPi) / p));
  return std::pow(2, -10 * (t - 1)) * std::sin((t - 1 - s) * (2 * kPi) / p) * 0.5 + 1;
}

// The value is negative while t < s / (s + 1), about 0.63 for s = 1.70158; at t = 0.5 it is about
// -0.088. At t = 1 the s terms cancel and leave 1.
double backIn(double t, double s) {
  return t * t * ((s + 1) * t - s);
}
double backOut(double t, double s) {
  // Shifting t to -1..0 turns the dip below 0 into an overshoot above 1, with the curve landing on
  // 1 at the end.
  t -= 1;
  return t * t * ((s + 1) * t + s) + 1;
}
double backInOut(double t) {
  double s = 1.70158 * 1.525;
  t *= 2;
  if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
  t -= 2;
  return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}

// The wobble fades out with (1 - t)^2.2 and the last factor shrinks to 1, so t = 1 gives exactly
// 1. Keep t at or below 1: a negative base with a fractional exponent yields NaN.
double springRef(double t) {
  return (std::sin(t * kPi * (0.2 + 2.5 * t * t * t)) * std::pow(1 - t, 2.2) + t) *
         (1 + 1.2 * (1 - t));
}
double punchRef(double t) {
  // Unlike the other curves this one returns to 0. The check matters at t = 1, where the formula
  // would still give about 0.0008.
  if (t == 0 || t == 1) return 0;
  return std::pow(2, -10 * t) * std::sin(t * 2 * kPi / 0.3);
}

// The name serves both as the label in failure messages and as the string expected from the
// engine's name lookup.
struct EaseCase {
  Ease curve;
  const char* name;
  std::function<double(double)> reference;
};

const std::vector<EaseCase>& cases() {
  // Built once, on the first call. Rows must stay in enum order, because the first test compares a
  // row's position with its enum value.
  static const std::vector<EaseCase> table = {
      {Ease::easeInQuad, "easeInQuad", [](double t) { return t * t; }},
      {Ease::easeOutQuad, "easeOutQuad", [](double t) { return -t * (t - 2); }},
      {Ease::easeInOutQuad, "easeInOutQuad",
       [](double t) {
         t *= 2;
         if (t < 1) return 0.5 * t * t;
         // The second half runs from 0 to 1 again: 0 gives -0.5 * -1 = 0.5, and 1 gives -0.5 * -2
         // = 1.
         t -= 1;
         return -0.5 * (t * (t - 2) - 1);
       }},
      {Ease::easeInCubic, "easeInCubic", [](double t) { return t * t * t; }},
      {Ease::easeOutCubic, "easeOutCubic",
       [](double t) {
         t -= 1;
         return t * t * t + 1;
       }},
      {Ease::easeInOutCubic, "easeInOutCubic",
       [](double t) {
         t *= 2;
         if (t < 1) return 0.5 * t * t * t;
         // The second half uses t from -1 to 0, so it starts at 0.5 * (-1 + 2) = 0.5 and ends at
         // 1.
         t -= 2;
         return 0.5 * (t * t * t + 2);
       }},
      {Ease::easeInQuart, "easeInQuart", [](double t) { return t * t * t * t; }},
      {Ease::easeOutQuart, "easeOutQuart",
       [](double t) {
         t -= 1;
         return -(t * t * t * t - 1);
       }},
      {Ease::easeInOutQuart, "easeInOutQuart",
       [](double t) {
         t *= 2;
         if (t < 1) return 0.5 * t * t * t * t;
         t -= 2;
         // An even power loses the sign of t, hence the negated form: t = -1 gives -0.5 * (1 - 2)
         // = 0.5.
         return -0.5 * (t * t * t * t - 2);
       }},
      {Ease::easeInQuint, "easeInQuint", [](double t) { return t * t * t * t * t; }},
      {Ease::easeOutQuint, "easeOutQuint",
       [](double t) {
         t -= 1;
         return t * t * t * t * t + 1;
       }},
      {Ease::easeInOutQuint, "easeInOutQuint",
       [](double t) {
         t *= 2;
         if (t < 1) return 0.5 * t * t * t * t * t;
         t -= 2;
         return 0.5 * (t * t * t * t * t + 2);
       }},
      {Ease::easeInSine, "easeInSine", [](double t) { return -std::cos(t * kPi / 2) + 1; }},
      {Ease::easeOutSine, "easeOutSine", [](double t) { return std::sin(t * kPi / 2); }},
      {Ease::easeInOutSine, "easeInOutSine",
       [](double t) { return -0.5 * (std::cos(kPi * t) - 1); }},
      {Ease::easeInExpo, "easeInExpo",
       [](double t) { return t == 0 ? 0 : std::pow(2, 10 * (t - 1)); }},
      {Ease::easeOutExpo, "easeOutExpo",
       [](double t) { return t == 1 ? 1 : -std::pow(2, -10 * t) + 1; }},
      {Ease::easeInOutExpo, "easeInOutExpo",
       [](double t) {
         // Without this the ends would miss 0 and 1 by about 0.0005, since 2^-10 never quite
         // vanishes.
         if (t == 0 || t == 1) return t;
         t *= 2;
         if (t < 1) return 0.5 * std::pow(2, 10 * (t - 1));
         return 0.5 * (-std::pow(2, -10 * (t - 1)) + 2);
       }},
      {Ease::easeInCirc, "easeInCirc", [](double t) { return -(std::sqrt(1 - t * t) - 1); }},
      {Ease::easeOutCirc, "easeOutCirc",
       [](double t) {
         t -= 1;
         return std::sqrt(1 - t * t);
       }},
      {Ease::easeInOutCirc, "easeInOutCirc",
       [](double t) {
         t *= 2;
         if (t < 1) return -0.5 * (std::sqrt(1 - t * t) - 1);
         t -= 2;
         return 0.5 * (std::sqrt(1 - t * t) + 1);
       }},
      {Ease::linear, "linear", [](double t) { return t; }},
      {Ease::spring, "spring", springRef},
      {Ease::easeInBounce, "easeInBounce", inBounceRef},
      {Ease::easeOutBounce, "easeOutBounce", outBounceRef},
      {Ease::easeInOutBounce, "easeInOutBounce",
       [](double t) {
         // Each half is squeezed into half the time and half the height. For t = 0.25,
         // inBounceRef(0.5) is 0.234375, so the result is 0.1171875.
         return t < 0.5 ? inBounceRef(t * 2) * 0.5 : outBounceRef(t * 2 - 1) * 0.5 + 0.5;
       }},
      {Ease::easeInBack, "easeInBack", [](double t) { return backIn(t, 1.70158); }},
      {Ease::easeOutBack, "easeOutBack", [](double t) { return backOut(t, 1.70158); }},
      {Ease::easeInOutBack, "easeInOutBack", backInOut},
      {Ease::easeInElastic, "easeInElastic", inElasticRef},
      {Ease::easeOutElastic, "easeOutElastic", outElasticRef},
      {Ease::easeInOutElastic, "easeInOutElastic", inOutElasticRef},
      {Ease::punch, "punch", punchRef},
  };
  return table;
}

TEST(Ease, TableCoversTheWholeListInOrder) {
  // Equal size plus matching positions proves that no curve is left out; the loop alone would pass
  // for a table cut short.
  ASSERT_EQ(cases().size(), static_cast<std::size_t>(eng::tween::kEaseCount));
  for (std::size_t i = 0; i < cases().size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(cases()[i].curve), i) << cases()[i].name;
  }
}

TEST(Ease, EveryCurveMatchesItsFormulaAtStartMiddleAndEnd) {
  for (const EaseCase& c : cases()) {
    for (const double t : {0.0, 0.5, 1.0}) {
      // These three times are exact in float, so both sides see the same input and the tolerance
      // can be tight.
      EXPECT_NEAR(eng::tween::ease(c.curve, static_cast<float>(t)), c.reference(t), 1e-5)
          << c.name << " at " << t;
    }
  }
}

TEST(Ease, EveryCurveMatchesItsFormulaInBetween) {
  // The three anchor points miss faults in one branch of a piecewise curve (bounce, in-out).
  for (const EaseCase& c : cases()) {
    // 0.45 and 0.55 straddle the join of the in-out curves. The third bounce arc is reached
    // through the mirrored curve, where t = 0.1 evaluates outBounceRef(0.9).
    for (const double t : {0.1, 0.3, 0.45, 0.55, 0.7, 0.95}) {
      // The cast rounds these times, so the engine and the reference get slightly different
      // inputs; hence the looser tolerance.
      EXPECT_NEAR(eng::tween::ease(c.curve, static_cast<float>(t)), c.reference(t), 1e-4)
          << c.name << " at " << t;
    }
  }
}

TEST(Ease, CurvesStartAtZeroAndEndAtOneExceptPunch) {
  for (const EaseCase& c : cases()) {
    // EXPECT_FLOAT_EQ allows four units in the last place, which around 0 is practically exact, so
    // a small leftover from a formula fails here.
    EXPECT_FLOAT_EQ(eng::tween::ease(c.curve, 0), 0) << c.name;
    EXPECT_FLOAT_EQ(eng::tween::ease(c.curve, 1), c.curve == Ease::punch ? 0 : 1) << c.name;
  }
}

TEST(Ease, FoundByNameWithoutCaseAndByIndex) {
  for (const EaseCase& c : cases()) {
    EXPECT_EQ(eng::tween::easeFromName(c.name), c.curve);
    EXPECT_EQ(eng::tween::easeName(c.curve), c.name);
  }
  EXPECT_EQ(eng::tween::easeFromName("EASEOUTBACK"), Ease::easeOutBack);
  EXPECT_EQ(eng::tween::easeFromName("easeOutWobble"), std::nullopt);
  // The indices the content writes.
  EXPECT_EQ(eng::tween::easeFromIndex(1), Ease::easeOutQuad);
  EXPECT_EQ(eng::tween::easeFromIndex(13), Ease::easeOutSine);
  EXPECT_EQ(eng::tween::easeFromIndex(21), Ease::linear);
  EXPECT_EQ(eng::tween::easeFromIndex(32), Ease::punch);
  // 33 is the first index past the end of the list; it and negative indices must give an empty
  // optional.
  EXPECT_EQ(eng::tween::easeFromIndex(33), std::nullopt);
  EXPECT_EQ(eng::tween::easeFromIndex(-1), std::nullopt);
}

}  // namespace
