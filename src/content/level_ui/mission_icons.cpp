/*
 * Draws each mission icon from a few flat shapes and hands the results out as shared textures.
 * Every icon has one draw function working in a unit square whose y grows downward, and later
 * shapes cover earlier ones, so the order of calls within a function is part of the picture.
 * missionIcon looks up the function by enum value, wraps it through paint, which adds the common
 * outline, and keeps the texture for later calls. fillMissionIcons runs through all the enum
 * values to load the briefing page.
 */
#include "content/level_ui/mission_icons.h"

#include <array>
#include <functional>

#include "content/level_ui/icon_painter.h"
#include "level/level_missionpage.h"

namespace content {
namespace {

using eng::vec2;
using eng::vec4;
using icons::IconPainter;
using Icon = level::MissionIcon;

// Palette shared by many icons, as red, green, blue and alpha; changing one entry recolours every
// icon that uses it.
constexpr vec4 kDark{0.12f, 0.12f, 0.14f, 1};
constexpr vec4 kWhite{0.97f, 0.97f, 0.95f, 1};
constexpr vec4 kRed{0.89f, 0.22f, 0.18f, 1};
constexpr vec4 kYellow{1.0f, 0.82f, 0.18f, 1};
constexpr vec4 kGreen{0.30f, 0.68f, 0.28f, 1};
constexpr vec4 kArmy{0.38f, 0.47f, 0.24f, 1};
constexpr vec4 kArmyDark{0.26f, 0.33f, 0.16f, 1};
constexpr vec4 kBrown{0.55f, 0.34f, 0.18f, 1};
constexpr vec4 kGrey{0.62f, 0.64f, 0.68f, 1};
constexpr vec4 kSteel{0.42f, 0.46f, 0.52f, 1};
constexpr vec4 kBlue{0.25f, 0.52f, 0.90f, 1};
constexpr vec4 kStone{0.80f, 0.76f, 0.66f, 1};
constexpr vec4 kSkin{0.96f, 0.78f, 0.60f, 1};

void hydrant(IconPainter& p) {
  p.rect({0.34f, 0.30f}, {0.66f, 0.86f}, kRed, 0.04f);
  p.ellipse({0.5f, 0.30f}, {0.18f, 0.12f}, kRed);
  p.rect({0.44f, 0.12f}, {0.56f, 0.22f}, kRed, 0.02f);
  p.rect({0.20f, 0.46f}, {0.80f, 0.58f}, kRed, 0.04f);
  p.rect({0.28f, 0.84f}, {0.72f, 0.92f}, kDark, 0.02f);
  // The cap goes on after the side arms, which would otherwise hide it.
  p.circle({0.5f, 0.52f}, 0.06f, kYellow);
}

void electricBox(IconPainter& p) {
  p.rect({0.18f, 0.14f}, {0.82f, 0.88f}, kGrey, 0.06f);
  p.rect({0.24f, 0.20f}, {0.76f, 0.82f}, kSteel, 0.04f);
  // The bolt's six corners are listed in order around its edge; swapping two of them would make
  // the outline cross itself.
  p.polygon({{0.56f, 0.24f},
             {0.34f, 0.54f},
             {0.48f, 0.54f},
             {0.42f, 0.78f},
             {0.66f, 0.44f},
             {0.52f, 0.44f}},
            kYellow);
}

void tree(IconPainter& p) {
  p.rect({0.44f, 0.55f}, {0.56f, 0.90f}, kBrown, 0.02f);
  // Three overlapping circles of one green merge into a single crown and hide the top of the
  // trunk; the lighter fourth is a highlight.
  p.circle({0.5f, 0.38f}, 0.28f, kGreen);
  p.circle({0.34f, 0.48f}, 0.16f, kGreen);
  p.circle({0.66f, 0.48f}, 0.16f, kGreen);
  p.circle({0.42f, 0.30f}, 0.08f, {0.45f, 0.80f, 0.38f, 1});
}

void boat(IconPainter& p) {
  p.polygon({{0.10f, 0.62f}, {0.90f, 0.62f}, {0.74f, 0.84f}, {0.26f, 0.84f}}, kRed);
  p.rect({0.48f, 0.14f}, {0.53f, 0.62f}, kBrown);
  // Both sails stop 0.02 short of the mast, which spans 0.48 to 0.53, so it stays visible between
  // them.
  p.polygon({{0.55f, 0.16f}, {0.55f, 0.58f}, {0.84f, 0.58f}}, kWhite);
  p.polygon({{0.46f, 0.24f}, {0.46f, 0.58f}, {0.22f, 0.58f}}, kWhite);
  p.rect({0.05f, 0.86f}, {0.95f, 0.92f}, kBlue, 0.03f);
}

void houseTrailer(IconPainter& p) {
  p.rect({0.10f, 0.28f}, {0.86f, 0.72f}, kWhite, 0.08f);
  p.rect({0.10f, 0.52f}, {0.86f, 0.58f}, kBlue);
  p.rect({0.20f, 0.36f}, {0.38f, 0.48f}, kBlue, 0.02f);
  // The door spans 0.36 to 0.66 and must follow the stripe at 0.52 to 0.58 to interrupt it; the
  // window ends above the stripe.
  p.rect({0.60f, 0.36f}, {0.76f, 0.66f}, kSteel, 0.02f);
  p.circle({0.32f, 0.76f}, 0.09f, kDark);
  p.line({0.86f, 0.66f}, {0.96f, 0.72f}, 0.04f, kDark);
}

void streetLight(IconPainter& p) {
  p.rect({0.40f, 0.20f}, {0.48f, 0.90f}, kSteel, 0.02f);
  p.line({0.44f, 0.22f}, {0.72f, 0.22f}, 0.07f, kSteel);
  p.ellipse({0.74f, 0.30f}, {0.12f, 0.07f}, kYellow);
  p.rect({0.32f, 0.86f}, {0.56f, 0.92f}, kDark, 0.02f);
}

// Shared figure for people and soldier, which differ in shirt colour and in what is drawn on top
// afterwards.
void person(IconPainter& p, vec4 shirt) {
  p.circle({0.5f, 0.22f}, 0.12f, kSkin);
  p.rect({0.32f, 0.36f}, {0.68f, 0.66f}, shirt, 0.08f);
  // The legs start at 0.62, inside the shirt that ends at 0.66, so no gap opens at the waist.
  p.rect({0.35f, 0.62f}, {0.47f, 0.90f}, kDark, 0.03f);
  p.rect({0.53f, 0.62f}, {0.65f, 0.90f}, kDark, 0.03f);
}

void people(IconPainter& p) {
  person(p, kBlue);
}

void dumpster(IconPainter& p) {
  p.polygon({{0.14f, 0.36f}, {0.86f, 0.36f}, {0.78f, 0.84f}, {0.22f, 0.84f}}, kGreen);
  // Lid and ribs share a darker green than the body so they stand out against it.
  p.rect({0.10f, 0.26f}, {0.90f, 0.36f}, {0.20f, 0.50f, 0.20f, 1}, 0.03f);
  p.rect({0.30f, 0.46f}, {0.36f, 0.76f}, {0.20f, 0.50f, 0.20f, 1});
  p.rect({0.64f, 0.46f}, {0.70f, 0.76f}, {0.20f, 0.50f, 0.20f, 1});
  p.circle({0.28f, 0.88f}, 0.05f, kDark);
  p.circle({0.72f, 0.88f}, 0.05f, kDark);
}

void electricPole(IconPainter& p) {
  p.rect({0.45f, 0.10f}, {0.55f, 0.92f}, kBrown);
  p.rect({0.18f, 0.20f}, {0.82f, 0.26f}, kBrown);
  p.rect({0.26f, 0.36f}, {0.74f, 0.41f}, kBrown);
  // Four insulators, resting on the upper crossarm whose top edge is at 0.20.
  for (float x : {0.20f, 0.40f, 0.60f, 0.80f}) p.circle({x, 0.18f}, 0.035f, kWhite);
}

void vehicle(IconPainter& p) {
  p.rect({0.08f, 0.46f}, {0.92f, 0.72f}, kBlue, 0.08f);
  // The cabin reaches down to 0.48, past the body's top edge at 0.46, so the two blues join
  // without a seam.
  p.polygon({{0.26f, 0.48f}, {0.36f, 0.28f}, {0.66f, 0.28f}, {0.78f, 0.48f}}, kBlue);
  p.polygon({{0.33f, 0.46f}, {0.40f, 0.33f}, {0.49f, 0.33f}, {0.49f, 0.46f}}, kWhite);
  p.polygon({{0.53f, 0.46f}, {0.53f, 0.33f}, {0.63f, 0.33f}, {0.71f, 0.46f}}, kWhite);
  p.circle({0.28f, 0.74f}, 0.10f, kDark);
  p.circle({0.72f, 0.74f}, 0.10f, kDark);
  // Hubs share the centres of the wheels and have to come after them.
  p.circle({0.28f, 0.74f}, 0.04f, kGrey);
  p.circle({0.72f, 0.74f}, 0.04f, kGrey);
}

void oilTank(IconPainter& p) {
  p.rect({0.18f, 0.22f}, {0.82f, 0.74f}, kWhite, 0.14f);
  p.rect({0.18f, 0.40f}, {0.82f, 0.50f}, kRed);
  // The supports begin at 0.72, just inside the tank's lower edge at 0.74, so they look attached.
  p.rect({0.24f, 0.72f}, {0.32f, 0.90f}, kSteel);
  p.rect({0.68f, 0.72f}, {0.76f, 0.90f}, kSteel);
}

void fan(IconPainter& p) {
  p.rect({0.46f, 0.50f}, {0.54f, 0.92f}, kSteel);
  p.ellipse({0.5f, 0.27f}, {0.09f, 0.20f}, kWhite);
  p.polygon({{0.50f, 0.46f}, {0.80f, 0.62f}, {0.74f, 0.70f}, {0.48f, 0.52f}}, kWhite);
  // Mirror image of the blade above about x = 0.5, so 0.80 becomes 0.20; change both together.
  p.polygon({{0.50f, 0.46f}, {0.20f, 0.62f}, {0.26f, 0.70f}, {0.52f, 0.52f}}, kWhite);
  // The hub goes last to cover the place where the three blades meet.
  p.circle({0.5f, 0.48f}, 0.07f, kRed);
}

void busStation(IconPainter& p) {
  p.rect({0.08f, 0.18f}, {0.92f, 0.28f}, kRed, 0.03f);
  p.rect({0.12f, 0.28f}, {0.17f, 0.88f}, kSteel);
  p.rect({0.83f, 0.28f}, {0.88f, 0.88f}, kSteel);
  // The pane is slightly see-through, with an alpha of 0.85.
  p.rect({0.20f, 0.32f}, {0.80f, 0.62f}, {0.62f, 0.82f, 0.95f, 0.85f}, 0.02f);
  p.rect({0.24f, 0.68f}, {0.76f, 0.74f}, kBrown);
  p.rect({0.05f, 0.88f}, {0.95f, 0.93f}, kDark);
}

void school(IconPainter& p) {
  p.rect({0.14f, 0.44f}, {0.86f, 0.88f}, kYellow, 0.02f);
  // The roof's base at 0.46 overlaps the walls, which start at 0.44.
  p.polygon({{0.08f, 0.46f}, {0.50f, 0.18f}, {0.92f, 0.46f}}, kRed);
  p.rect({0.42f, 0.64f}, {0.58f, 0.88f}, kBrown);
  p.rect({0.20f, 0.54f}, {0.34f, 0.66f}, kBlue);
  p.rect({0.66f, 0.54f}, {0.80f, 0.66f}, kBlue);
  p.line({0.5f, 0.20f}, {0.5f, 0.04f}, 0.03f, kDark);
  p.polygon({{0.51f, 0.04f}, {0.68f, 0.08f}, {0.51f, 0.13f}}, kGreen);
}

// A four-legged animal: body, head, legs; details on top.
void quadruped(IconPainter& p, vec4 body, vec4 legs) {
  // Legs come first so that the body covers their upper ends.
  p.rect({0.26f, 0.66f}, {0.33f, 0.88f}, legs, 0.02f);
  p.rect({0.64f, 0.66f}, {0.71f, 0.88f}, legs, 0.02f);
  p.ellipse({0.48f, 0.56f}, {0.30f, 0.16f}, body);
  p.line({0.70f, 0.50f}, {0.80f, 0.30f}, 0.12f, body);
  // The head ends up at the right, around (0.83, 0.28); stag, zebra and cow place their eyes,
  // horns or mane by that position, so moving it means moving those too.
  p.ellipse({0.83f, 0.28f}, {0.11f, 0.08f}, body);
}

void stag(IconPainter& p) {
  const vec4 coat{0.66f, 0.42f, 0.22f, 1};
  quadruped(p, coat, {0.45f, 0.28f, 0.15f, 1});
  const vec4 antler{0.92f, 0.84f, 0.66f, 1};
  // Each antler is a main beam plus a shorter branch that starts along it.
  p.line({0.80f, 0.22f}, {0.70f, 0.06f}, 0.035f, antler);
  p.line({0.74f, 0.13f}, {0.62f, 0.10f}, 0.03f, antler);
  p.line({0.84f, 0.22f}, {0.92f, 0.06f}, 0.035f, antler);
  p.line({0.89f, 0.12f}, {0.98f, 0.14f}, 0.03f, antler);
  p.circle({0.88f, 0.27f}, 0.02f, kDark);
}

void zebra(IconPainter& p) {
  quadruped(p, kWhite, kDark);
  for (float x : {0.28f, 0.38f, 0.48f, 0.58f, 0.68f}) {
    // Every stripe leans, its lower end 0.04 further left than its upper end.
    p.line({x, 0.42f}, {x - 0.04f, 0.70f}, 0.04f, kDark);
  }
  p.line({0.76f, 0.36f}, {0.80f, 0.44f}, 0.03f, kDark);
  p.rect({0.70f, 0.16f}, {0.80f, 0.22f}, kDark, 0.02f);  // mane
}

void sheep(IconPainter& p) {
  p.rect({0.30f, 0.66f}, {0.36f, 0.88f}, kDark, 0.02f);
  p.rect({0.62f, 0.66f}, {0.68f, 0.88f}, kDark, 0.02f);
  // The fleece is six circles of radius 0.13 set closer together than their diameter, so they fuse
  // into one woolly shape. It covers the tops of the legs, and the dark head then goes over its
  // edge.
  for (vec2 c : {vec2{0.30f, 0.52f}, vec2{0.44f, 0.44f}, vec2{0.58f, 0.44f}, vec2{0.68f, 0.54f},
                 vec2{0.50f, 0.62f}, vec2{0.36f, 0.62f}}) {
    p.circle(c, 0.13f, kWhite);
  }
  p.ellipse({0.80f, 0.40f}, {0.09f, 0.11f}, kDark);
}

void cow(IconPainter& p) {
  quadruped(p, kWhite, kDark);
  p.ellipse({0.38f, 0.52f}, {0.09f, 0.07f}, kDark);
  p.ellipse({0.58f, 0.60f}, {0.07f, 0.05f}, kDark);
  p.ellipse({0.90f, 0.32f}, {0.05f, 0.04f}, {0.95f, 0.65f, 0.70f, 1});
  p.line({0.78f, 0.22f}, {0.74f, 0.14f}, 0.03f, kStone);
  p.line({0.86f, 0.22f}, {0.90f, 0.14f}, 0.03f, kStone);
}

void bear(IconPainter& p) {
  const vec4 fur{0.45f, 0.28f, 0.16f, 1};
  // The ears precede the head, which hides their lower parts; the inner ears follow it because the
  // head would cut into them as well.
  p.circle({0.28f, 0.24f}, 0.11f, fur);
  p.circle({0.72f, 0.24f}, 0.11f, fur);
  p.circle({0.5f, 0.52f}, 0.34f, fur);
  p.circle({0.28f, 0.24f}, 0.05f, {0.70f, 0.50f, 0.35f, 1});
  p.circle({0.72f, 0.24f}, 0.05f, {0.70f, 0.50f, 0.35f, 1});
  p.ellipse({0.5f, 0.64f}, {0.14f, 0.11f}, {0.80f, 0.62f, 0.45f, 1});
  p.circle({0.5f, 0.60f}, 0.045f, kDark);
  p.circle({0.38f, 0.44f}, 0.04f, kDark);
  p.circle({0.62f, 0.44f}, 0.04f, kDark);
}

void dino(IconPainter& p) {
  p.polygon({{0.10f, 0.52f}, {0.40f, 0.46f}, {0.44f, 0.60f}}, kGreen);  // tail
  // Body, neck, head and legs overlap the tail in the same green, so the pieces read as one
  // silhouette.
  p.ellipse({0.50f, 0.56f}, {0.20f, 0.15f}, kGreen);
  p.line({0.62f, 0.50f}, {0.72f, 0.20f}, 0.13f, kGreen);
  p.ellipse({0.78f, 0.18f}, {0.12f, 0.08f}, kGreen);
  p.rect({0.40f, 0.64f}, {0.48f, 0.88f}, kGreen, 0.02f);
  p.rect({0.54f, 0.64f}, {0.62f, 0.88f}, kGreen, 0.02f);
  p.circle({0.80f, 0.16f}, 0.025f, kDark);
}

void soldier(IconPainter& p) {
  person(p, kArmy);
  // The helmet is painted over the head that person has already drawn, so this call order matters.
  p.ellipse({0.5f, 0.16f}, {0.16f, 0.10f}, kArmyDark);
  p.rect({0.32f, 0.16f}, {0.68f, 0.20f}, kArmyDark);
  p.line({0.22f, 0.62f}, {0.80f, 0.40f}, 0.06f, kDark);  // rifle
}

void tanker(IconPainter& p) {
  p.rect({0.08f, 0.56f}, {0.92f, 0.80f}, kArmyDark, 0.10f);
  for (float x : {0.20f, 0.36f, 0.52f, 0.68f, 0.82f}) p.circle({x, 0.70f}, 0.055f, kDark);
  // The hull covers the upper edge of the track, and the turret in turn overlaps the hull by 0.02.
  p.rect({0.12f, 0.46f}, {0.88f, 0.58f}, kArmy, 0.03f);
  p.rect({0.30f, 0.30f}, {0.64f, 0.48f}, kArmy, 0.06f);
  p.line({0.62f, 0.37f}, {0.96f, 0.30f}, 0.06f, kArmyDark);
  p.circle({0.42f, 0.38f}, 0.035f, kYellow);
}

void helicopter(IconPainter& p) {
  p.line({0.08f, 0.18f}, {0.86f, 0.18f}, 0.04f, kDark);
  p.rect({0.45f, 0.18f}, {0.51f, 0.30f}, kDark);
  p.ellipse({0.44f, 0.46f}, {0.26f, 0.17f}, kArmy);
  // The tail boom starts inside the cabin ellipse, which keeps the two connected.
  p.line({0.62f, 0.44f}, {0.92f, 0.38f}, 0.07f, kArmy);
  p.line({0.92f, 0.28f}, {0.92f, 0.46f}, 0.04f, kDark);
  p.ellipse({0.32f, 0.42f}, {0.10f, 0.08f}, {0.60f, 0.82f, 0.95f, 1});
  p.line({0.26f, 0.70f}, {0.60f, 0.70f}, 0.04f, kDark);
  p.line({0.34f, 0.60f}, {0.32f, 0.70f}, 0.03f, kDark);
  p.line({0.52f, 0.60f}, {0.54f, 0.70f}, 0.03f, kDark);
}

void wall(IconPainter& p) {
  const vec4 brick{0.74f, 0.36f, 0.24f, 1};
  p.rect({0.08f, 0.18f}, {0.92f, 0.84f}, {0.85f, 0.80f, 0.72f, 1}, 0.02f);
  // Rows are 0.128 apart and bricks 0.11 high, leaving 0.018 of mortar; the fifth row ends at
  // 0.822, inside the backing that ends at 0.84.
  for (int row = 0; row < 5; ++row) {
    const float y0 = 0.20f + static_cast<float>(row) * 0.128f;
    const float shift = row % 2 == 0 ? 0 : 0.10f;
    // Starting at -1 supplies the cut brick at the left of shifted rows. In row 1 it would span
    // 0.00 to 0.18 and is clipped to 0.10 to 0.18; in row 0 it would span -0.10 to 0.08, so
    // clipping leaves b below a and it is skipped.
    for (int col = -1; col < 4; ++col) {
      const float x0 = 0.10f + shift + static_cast<float>(col) * 0.20f;
      const float a = std::max(x0, 0.10f);
      const float b = std::min(x0 + 0.18f, 0.90f);
      if (b > a) p.rect({a, y0}, {b, y0 + 0.11f}, brick, 0.01f);
    }
  }
}

// Plinth and figure common to both statues; the raised arm ends at (0.74, 0.16), where statue2
// puts its flame.
void statueOn(IconPainter& p, vec4 metal) {
  p.rect({0.26f, 0.78f}, {0.74f, 0.92f}, kStone, 0.02f);
  p.rect({0.34f, 0.70f}, {0.66f, 0.78f}, kStone);
  p.circle({0.5f, 0.22f}, 0.09f, metal);
  p.rect({0.40f, 0.32f}, {0.60f, 0.70f}, metal, 0.05f);
  p.line({0.58f, 0.36f}, {0.74f, 0.16f}, 0.06f, metal);
}

void statue1(IconPainter& p) {
  statueOn(p, {0.80f, 0.62f, 0.25f, 1});
}

void statue2(IconPainter& p) {
  statueOn(p, {0.45f, 0.72f, 0.62f, 1});
  p.polygon({{0.70f, 0.14f}, {0.80f, 0.14f}, {0.75f, 0.02f}}, {1.0f, 0.60f, 0.15f, 1});
  // A crown with two points, in the same colour as the figure so that it blends into the head.
  p.polygon({{0.38f, 0.16f}, {0.44f, 0.04f}, {0.50f, 0.12f}, {0.56f, 0.04f}, {0.62f, 0.16f}},
            {0.45f, 0.72f, 0.62f, 1});
}

// The function pointer is captured by value, so the closure stays valid after this call returns.
// The outline follows the icon's own shapes, giving all icons the same edge.
eng::TextureRef paint(void (*draw)(IconPainter&)) {
  return icons::paintWhenDrawn(96, [draw](IconPainter& painter) {
    draw(painter);
    painter.outline(0.025f, {0.08f, 0.08f, 0.10f, 0.9f});
  });
}

}  // namespace

const eng::TextureRef& missionIcon(level::MissionIcon icon) {
  using Draw = void (*)(IconPainter&);
  // Entries are found by position, so their order must match level::MissionIcon. A new enum value
  // needs its function at the same place; a list that is too short still compiles and leaves null
  // pointers at the end.
  static const std::array<Draw, level::kMissionIconCount> draws{
      hydrant,  electricBox,  tree,    boat,    houseTrailer, streetLight, people,
      dumpster, electricPole, vehicle, oilTank, fan,          busStation,  school,
      stag,     zebra,        sheep,   cow,     bear,         dino,        soldier,
      tanker,   helicopter,   wall,    statue1, statue2};
  static std::array<eng::TextureRef, level::kMissionIconCount> painted;
  // Used unchecked as an index into both arrays, so icon must be a real mission icon and not a
  // count or a sentinel.
  const auto index = static_cast<std::size_t>(icon);
  // Filled on first request; the array is static, so the returned reference stays valid for later
  // frames.
  if (!painted[index]) painted[index] = paint(draws[index]);
  return painted[index];
}

void fillMissionIcons(LevelMissionpage& page) {
  // Relies on the enum values running from 0 without gaps.
  for (int i = 0; i < level::kMissionIconCount; ++i) {
    const auto icon = static_cast<level::MissionIcon>(i);
    page.iconSprite(icon) = missionIcon(icon);
  }
}

}  // namespace content
