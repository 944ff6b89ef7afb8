/*
 * Turns fill settings into triangles and checks them by measurement, then checks how a reference
 * canvas is scaled to a window. Two helpers reduce a triangle list to its total area and its
 * centre of mass, so most fill tests do not depend on how the shape is cut up. Area shows how much
 * is filled, and the centre shows which side the fill starts from and which way it turns. Only the
 * test of the radial end angle relies on the order of the vertices.
 */
#include "engine/render/ui_fill.h"

#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>

#include "engine/render/canvas.h"

namespace eng {
namespace {

float area(const std::vector<glm::vec2>& triangles) {
  float total = 0.0f;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const glm::vec2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    // Half the cross product of two edges. The absolute value makes winding irrelevant, but it
    // also means that overlapping triangles count twice.
    total += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return total;
}

glm::vec2 centroid(const std::vector<glm::vec2>& triangles) {
  glm::vec2 sum(0.0f);
  float weight = 0.0f;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const float a = area({triangles[i], triangles[i + 1], triangles[i + 2]});
    // Weighted by area, because a plain average of the triangles would shift with the way the
    // shape is divided.
    sum += (triangles[i] + triangles[i + 1] + triangles[i + 2]) / 3.0f * a;
    weight += a;
  }
  // An empty fill has no weight, and dividing by it would give NaN.
  return weight > 0.0f ? sum / weight : sum;
}

TEST(UiFill, AreaFollowsTheAmount) {
  const UiRect rect{10, 20, 200, 100};
  for (const FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical}) {
    for (const float amount : {0.0f, 0.1f, 0.25f, 0.5f, 0.6f, 0.9f, 1.0f, 1.5f, -1.0f}) {
      // Amounts outside 0 to 1 are expected to clamp: 1.5 fills all 20000 square units and -1
      // fills none.
      const float expected = std::clamp(amount, 0.0f, 1.0f) * rect.width * rect.height;
      EXPECT_NEAR(area(fillTriangles(rect, method, FillOrigin::Bottom, true, amount)), expected,
                  1.0f)
          << static_cast<int>(method) << " " << amount;
    }
  }
  // A radial fill is proportional to its angle; the area matches at every eighth of a turn.
  for (const float amount : {0.0f, 0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.0f}) {
    // An eighth from the bottom ends in a corner, a triangle of 0.5 * 100 * 50 = 2500, which is
    // 0.125 * 20000. Between eighths the match breaks: a tenth of a 100 by 100 square covers about
    // 908, not 1000, so other amounts do not belong in this list.
    EXPECT_NEAR(area(fillTriangles(rect, FillMethod::Radial360, FillOrigin::Bottom, true, amount)),
                amount * rect.width * rect.height, 1.0f)
        << amount;
  }
}

TEST(UiFill, RadialFillEndsAtItsAngle) {
  // A tenth of a turn clockwise from the top of a square ends 36 degrees right of straight up.
  const auto triangles =
      fillTriangles({0, 0, 100, 100}, FillMethod::Radial360, FillOrigin::Top, true, 0.1f);
  ASSERT_FALSE(triangles.empty());
  // Relies on the last vertex of the list being the one where the sweep stops, here about (36.3,
  // 50) from the centre.
  const glm::vec2 end = triangles.back() - glm::vec2(50, 50);
  // With x passed first, atan2 measures clockwise from straight up instead of counterclockwise
  // from the right.
  EXPECT_NEAR(std::atan2(end.x, end.y), glm::radians(36.0f), 1e-3f);
  EXPECT_NEAR(end.y, 50.0f, 1e-3f);  // on the top edge
}

TEST(UiFill, FillStartsAtItsOriginAndTurnsItsWay) {
  const UiRect rect{0, 0, 100, 100};  // centre (50, 50)
  struct Case {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    glm::vec2 centroid;
  };
  // The centres follow from the filled part: a 0.2 strip from the left covers x 0 to 20, so its
  // middle is 10. A quarter turn clockwise from the bottom covers the lower left 50 by 50 square,
  // centred on (25, 25).
  const Case cases[] = {
      {"left", FillMethod::Horizontal, FillOrigin::Left, true, 0.2f, {10, 50}},
      {"right", FillMethod::Horizontal, FillOrigin::Right, true, 0.2f, {90, 50}},
      {"bottom", FillMethod::Vertical, FillOrigin::Bottom, true, 0.2f, {50, 10}},
      {"top", FillMethod::Vertical, FillOrigin::Top, true, 0.2f, {50, 90}},
      // Clockwise from the bottom with y up sweeps toward the left first.
      {"radial bottom clockwise", FillMethod::Radial360, FillOrigin::Bottom, true, 0.25f, {25, 25}},
      {"radial bottom counter", FillMethod::Radial360, FillOrigin::Bottom, false, 0.25f, {75, 25}},
      {"radial top clockwise", FillMethod::Radial360, FillOrigin::Top, true, 0.25f, {75, 75}},
      {"radial half from left", FillMethod::Radial360, FillOrigin::Left, true, 0.5f, {50, 75}},
  };
  for (const Case& c : cases) {
    const glm::vec2 at = centroid(fillTriangles(rect, c.method, c.origin, c.clockwise, c.amount));
    EXPECT_NEAR(at.x, c.centroid.x, 0.5f) << c.name;
    EXPECT_NEAR(at.y, c.centroid.y, 0.5f) << c.name;
  }
}

TEST(Canvas, ReferenceScalesToTheWindow) {
  struct Case {
    int width, height;
    float match;
    float pixelsPerUnit;
  };
  // At 1280 x 720 the width ratio is 1 and the height ratio 720 / 800 = 0.9. A match of 0 takes
  // the width's, 1 takes the height's, and 0.5 their geometric mean, sqrt(0.9), about 0.949.
  const Case cases[] = {
      {1280, 800, 0.5f, 1.0f}, {2560, 1600, 0.5f, 2.0f},           {1280, 720, 0.0f, 1.0f},
      {1280, 720, 1.0f, 0.9f}, {1280, 720, 0.5f, std::sqrt(0.9f)},
  };
  for (const Case& c : cases) {
    const CanvasScale canvas = canvasScale({1280, 800}, c.match, c.width, c.height);
    EXPECT_NEAR(canvas.pixelsPerUnit, c.pixelsPerUnit, 1e-4f) << c.width << "x" << c.height;
    // Whatever the match, the canvas must cover the whole window, so its size times the scale
    // gives the window's pixels back.
    EXPECT_NEAR(canvas.size.x * canvas.pixelsPerUnit, static_cast<float>(c.width), 1e-2f);
    EXPECT_NEAR(canvas.size.y * canvas.pixelsPerUnit, static_cast<float>(c.height), 1e-2f);
  }
  const CanvasScale canvas = canvasScale({1280, 800}, 0.5f, 1280, 720);
  const glm::vec2 p = pixelsToCanvas(canvas, canvasToPixels(canvas, {100, 200}));
  EXPECT_NEAR(p.x, 100, 1e-3f);
  EXPECT_NEAR(p.y, 200, 1e-3f);
  // The fractions are left, bottom, right and top, so the width is 0.75 - 0.25 = 0.5 of the canvas
  // and the top edge lies on the canvas's own.
  const UiRect r = fractionRect(canvas.size, 0.25f, 0.5f, 0.75f, 1.0f);
  EXPECT_NEAR(r.width, canvas.size.x * 0.5f, 1e-3f);
  EXPECT_NEAR(r.y + r.height, canvas.size.y, 1e-3f);
}

}  // namespace
}  // namespace eng
