/*
 * Supplies the building blocks from which the level's pages are put together: page roots, cards,
 * buttons, text rows and small painted sprites. Each builder creates objects under the given
 * parent and returns the one the caller is likely to change or fill next. Places are fractions of
 * the parent with y growing upward, whereas the sprite painters use a unit square with y growing
 * downward. Sprites are made on the first request and shared after that.
 */
#include "content/level_ui/page_kit.h"

#include <cmath>

#include "content/level_ui/icon_painter.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace content::pages {

using eng::vec2;
using eng::vec4;

// A null parent makes the page a root object. The page fills its parent, and its active state is
// set last, after placement.
eng::GameObject& pageRoot(eng::World& world, eng::GameObject* parent, std::string name,
                          bool shown) {
  eng::GameObject& page =
      eng::createObject(world, std::move(name), parent ? &parent->transform() : nullptr);
  eng::ui::element(page).placeInFractions({0, 0}, {1, 1});
  page.setActive(shown);
  return page;
}

eng::GameObject& backdrop(eng::World& world, eng::GameObject& page) {
  return addPanel(world, &page, "Backdrop", {}, colours::kDim);
}

Card card(eng::World& world, eng::GameObject& page, std::string name, Fractions place, vec4 accent,
          std::string title) {
  // The card's own place moved slightly right and down: a corner at (0.200, 0.200) goes to (0.206,
  // 0.190).
  const Fractions shadow{place.min + vec2(0.006f, -0.010f), place.max + vec2(0.006f, -0.010f)};
  // Made before the card so that it lies underneath, and before name is moved from two lines
  // below.
  addPanel(world, &page, name + "Shadow", shadow, colours::kShadow, 28);
  Card made;
  made.root = &addPanel(world, &page, std::move(name), place, colours::kCard, 28);
  made.header = &addPanel(world, made.root, "Header", {{0, 0.80f}, {1, 1}}, accent, 28);
  // Square off the band's lower corners so it sits flush on the card.
  addPanel(world, made.header, "HeaderBase", {{0, 0}, {1, 0.4f}}, accent);
  addText(world, made.header, "Title", std::move(title), {},
          {.size = 48, .colour = colours::kText, .bold = true});
  return made;
}

eng::GameObject& pillButton(eng::World& world, eng::GameObject& parent, std::string name,
                            std::string label, Fractions place, vec4 colour, float labelSize) {
  // The button itself is the darker rim; its face, shine and label ride on it.
  const vec4 rim{colour.r * 0.6f, colour.g * 0.6f, colour.b * 0.6f, 1};
  eng::GameObject& button = addPanel(world, &parent, std::move(name), place, rim, 22);
  button.addComponent<eng::ui::Button>();
  // Decorations ignore raycasts so that presses reach the button's own panel instead of stopping
  // at a piece on top of it.
  const auto decoration = [&](const char* part, Fractions at, vec4 tint, float corner) {
    addPanel(world, &button, part, at, tint, corner)
        .getComponent<eng::ui::Image>()
        ->setRaycastTarget(false);
  };
  // Leaving the lowest 0.09 uncovered shows the rim as a darker lip under the face; the label is
  // raised by 0.06 to suit.
  decoration("Face", {{0, 0.09f}, {1, 1}}, colour, 22);
  decoration("Shine", {{0.04f, 0.58f}, {0.96f, 0.92f}}, {1, 1, 1, 0.16f}, 14);
  addText(world, &button, "Label", std::move(label), {{0, 0.06f}, {1, 1}},
          {.size = labelSize, .colour = colours::kText, .bold = true});
  return button;
}

eng::GameObject& leftText(eng::World& world, eng::GameObject& parent, std::string name,
                          std::string text, Fractions place, TextStyle style) {
  eng::GameObject& object = addText(world, &parent, std::move(name), std::move(text), place, style);
  object.getComponent<eng::ui::Text>()->setAlignment(eng::HAlign::Left, eng::VAlign::Middle);
  return object;
}

// Returns the number's text object rather than the plate, so the caller can update the value
// directly; it reads 0 until then.
eng::GameObject& valueRow(eng::World& world, eng::GameObject& parent, std::string name,
                          std::string label, Fractions place, vec4 valueColour, float size) {
  eng::GameObject& plate = addPanel(world, &parent, name + "Row", place, colours::kPlate, 14);
  leftText(world, plate, name + "Label", std::move(label), {{0.05f, 0}, {0.7f, 1}},
           {.size = size, .colour = colours::kSoftText, .bold = true});
  // This area overlaps the label's between 0.5 and 0.7; opposite alignment keeps them apart as
  // long as both texts are short.
  eng::GameObject& value = addText(world, &plate, std::move(name), "0", {{0.5f, 0}, {0.95f, 1}},
                                   {.size = size + 4, .colour = valueColour, .bold = true});
  value.getComponent<eng::ui::Text>()->setAlignment(eng::HAlign::Right, eng::VAlign::Middle);
  return value;
}

eng::GameObject& picture(eng::World& world, eng::GameObject& parent, std::string name,
                         const eng::TextureRef& sprite, Fractions place) {
  eng::GameObject& object = addPanel(world, &parent, std::move(name), place, {1, 1, 1, 1});
  auto* image = object.getComponent<eng::ui::Image>();
  image->setSprite(sprite);
  // A picture is only decoration and must not catch presses meant for what is behind it.
  image->setRaycastTarget(false);
  return object;
}

const eng::TextureRef& coinSprite() {
  static const eng::TextureRef sprite = icons::paintWhenDrawn(64, [](icons::IconPainter& p) {
    p.circle({0.5f, 0.5f}, 0.46f, {0.80f, 0.55f, 0.08f, 1});
    p.circle({0.5f, 0.5f}, 0.38f, {1.0f, 0.82f, 0.22f, 1});
    p.rect({0.44f, 0.28f}, {0.56f, 0.72f}, {0.85f, 0.60f, 0.10f, 1}, 0.03f);
    p.circle({0.38f, 0.36f}, 0.07f, {1, 0.95f, 0.7f, 0.9f});
  });
  return sprite;
}

const eng::TextureRef& starSprite() {
  static const eng::TextureRef sprite = icons::paintWhenDrawn(96, [](icons::IconPainter& p) {
    std::vector<vec2> points;
    for (int i = 0; i < 10; ++i) {
      // Starts at minus 90 degrees, which is straight up here, and advances 36 degrees per point.
      // Even points are tips at 0.46 and odd ones notches at 0.20, so point 0 lands at (0.5,
      // 0.07).
      const float angle = -1.5707963f + static_cast<float>(i) * 3.14159265f / 5;
      const float r = i % 2 == 0 ? 0.46f : 0.20f;
      // The centre sits at 0.53 because the lower tips reach less far than the top one, which
      // evens out the margins.
      points.push_back({0.5f + r * std::cos(angle), 0.53f + r * std::sin(angle)});
    }
    p.polygon(points, {1.0f, 0.80f, 0.15f, 1});
    p.outline(0.03f, {0.55f, 0.32f, 0.02f, 1});
  });
  return sprite;
}

const eng::TextureRef& arrowSprite() {
  static const eng::TextureRef sprite = icons::paintWhenDrawn(64, [](icons::IconPainter& p) {
    // Points right, with its tip at x 0.95 and a notch cut into the back at 0.30.
    p.polygon({{0.95f, 0.5f}, {0.10f, 0.10f}, {0.30f, 0.5f}, {0.10f, 0.90f}},
              {1.0f, 0.85f, 0.15f, 1});
    p.outline(0.06f, {0.15f, 0.05f, 0.0f, 1});
  });
  return sprite;
}

// Fully transparent, for an image that needs a sprite but should show nothing.
const eng::TextureRef& clearSprite() {
  static const eng::TextureRef sprite = eng::makeSolidTexture({0, 0, 0, 0});
  return sprite;
}

// Returns null, after logging, both when no such child is found and when the child has no Button,
// so callers must check before binding.
eng::ui::Button* buttonNamed(eng::GameObject& root, const char* name) {
  eng::Transform* found = root.transform().find(name);
  auto* button = found ? found->gameObject().getComponent<eng::ui::Button>() : nullptr;
  if (!button) {
    eng::logError("'" + root.name() + "' has no button named '" + name + "' to bind");
  }
  return button;
}

}  // namespace content::pages
