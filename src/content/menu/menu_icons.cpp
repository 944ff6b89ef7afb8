/*
 * Draws the menu's icons from simple shapes in code. Each public function passes a painting
 * function to painted(), which keeps one shared texture per icon. Coordinates are fractions of the
 * icon's square, with y growing downwards, and later shapes cover earlier ones. Each icon calls
 * outline() after its last shape.
 */
#include "content/menu/menu_icons.h"

#include <cmath>
#include <vector>

#include "content/level_ui/icon_painter.h"

namespace content::menu_icons {
namespace {

using eng::vec2;
using eng::vec4;

constexpr vec4 kInk{0.12f, 0.10f, 0.16f, 1};
constexpr vec4 kGold{1.0f, 0.80f, 0.20f, 1};
constexpr vec4 kWhite{0.97f, 0.97f, 1.0f, 1};

// Every lambda has a type of its own, so each icon gets its own instantiation and its own static
// sprite. Two painters of one type, such as plain function pointers, would share the first one's
// picture.
template <class Paint>
const eng::TextureRef& painted(Paint paint) {
  static const eng::TextureRef sprite = icons::paintWhenDrawn(96, paint);
  return sprite;
}

// The points run tip, upper barb, notch, lower barb. The left arrow mirrors x about the middle, so
// the tip moves from 0.92 to 0.08.
std::vector<vec2> arrow(bool left) {
  std::vector<vec2> points = {{0.92f, 0.5f}, {0.22f, 0.08f}, {0.38f, 0.5f}, {0.22f, 0.92f}};
  if (left) {
    for (vec2& p : points) p.x = 1 - p.x;
  }
  return points;
}

}  // namespace

const eng::TextureRef& padlock() {
  return painted([](icons::IconPainter& p) {
    // The shackle: two posts and an arch of short strokes.
    const vec4 steel{0.80f, 0.80f, 0.84f, 1};
    p.line({0.32f, 0.50f}, {0.32f, 0.32f}, 0.09f, steel);
    p.line({0.68f, 0.50f}, {0.68f, 0.32f}, 0.09f, steel);
    vec2 last{0.32f, 0.32f};
    // The angle runs from pi down to 0, from the left post's top to the right one's. At i = 4 the
    // point is (0.5, 0.14), the crown; at i = 8 it is (0.68, 0.32).
    for (int i = 1; i <= 8; ++i) {
      const float angle = 3.14159265f * (1 - static_cast<float>(i) / 8);
      const vec2 next{0.5f + 0.18f * std::cos(angle), 0.32f - 0.18f * std::sin(angle)};
      p.line(last, next, 0.09f, steel);
      last = next;
    }
    // Painted after the shackle, so the body hides the ends of the posts, which reach down to
    // 0.50.
    p.rect({0.20f, 0.44f}, {0.80f, 0.90f}, kGold, 0.08f);
    p.circle({0.5f, 0.62f}, 0.07f, kInk);
    p.rect({0.47f, 0.62f}, {0.53f, 0.78f}, kInk, 0.02f);
    p.outline(0.03f, kInk);
  });
}

const eng::TextureRef& gear() {
  return painted([](icons::IconPainter& p) {
    std::vector<vec2> teeth;
    for (int i = 0; i < 32; ++i) {
      const float angle = static_cast<float>(i) * 3.14159265f / 16;
      // Points alternate in pairs between the outer and inner radius: 0 and 1 out, 2 and 3 in. The
      // 32 points thus make eight flat-topped teeth.
      const float r = (i / 2) % 2 == 0 ? 0.46f : 0.34f;
      teeth.push_back({0.5f + r * std::cos(angle), 0.5f + r * std::sin(angle)});
    }
    p.polygon(teeth, kWhite);
    p.circle({0.5f, 0.5f}, 0.14f, kInk);
    p.outline(0.03f, kInk);
  });
}

const eng::TextureRef& speaker() {
  return painted([](icons::IconPainter& p) {
    p.polygon({{0.12f, 0.38f},
               {0.30f, 0.38f},
               {0.56f, 0.14f},
               {0.56f, 0.86f},
               {0.30f, 0.62f},
               {0.12f, 0.62f}},
              kWhite);
    // Each sound wave is two strokes that meet at y = 0.5, bulging away from the cone.
    p.line({0.68f, 0.36f}, {0.72f, 0.5f}, 0.06f, kWhite);
    p.line({0.72f, 0.5f}, {0.68f, 0.64f}, 0.06f, kWhite);
    p.line({0.80f, 0.26f}, {0.87f, 0.5f}, 0.06f, kWhite);
    p.line({0.87f, 0.5f}, {0.80f, 0.74f}, 0.06f, kWhite);
    p.outline(0.03f, kInk);
  });
}

const eng::TextureRef& video() {
  return painted([](icons::IconPainter& p) {
    p.rect({0.10f, 0.28f}, {0.66f, 0.76f}, {0.90f, 0.30f, 0.30f, 1}, 0.08f);
    // This wedge shares the edge x = 0.66 with the body, so the two read as one camera.
    p.polygon({{0.66f, 0.44f}, {0.90f, 0.30f}, {0.90f, 0.74f}, {0.66f, 0.60f}},
              {0.90f, 0.30f, 0.30f, 1});
    p.polygon({{0.30f, 0.38f}, {0.50f, 0.52f}, {0.30f, 0.66f}}, kWhite);
    p.outline(0.03f, kInk);
  });
}

const eng::TextureRef& trophy() {
  return painted([](icons::IconPainter& p) {
    p.ellipse({0.5f, 0.32f}, {0.26f, 0.22f}, kGold);
    p.rect({0.44f, 0.48f}, {0.56f, 0.72f}, kGold);
    p.rect({0.30f, 0.72f}, {0.70f, 0.86f}, {0.85f, 0.60f, 0.10f, 1}, 0.04f);
    // The handles are full discs that overlap the cup's sides, drawn over it in the darker gold.
    p.circle({0.22f, 0.30f}, 0.09f, {0.85f, 0.60f, 0.10f, 1});
    p.circle({0.78f, 0.30f}, 0.09f, {0.85f, 0.60f, 0.10f, 1});
    p.outline(0.03f, kInk);
  });
}

const eng::TextureRef& leftArrow() {
  return painted([](icons::IconPainter& p) {
    p.polygon(arrow(true), kGold);
    p.outline(0.05f, kInk);
  });
}

const eng::TextureRef& rightArrow() {
  return painted([](icons::IconPainter& p) {
    p.polygon(arrow(false), kGold);
    p.outline(0.05f, kInk);
  });
}

}  // namespace content::menu_icons
