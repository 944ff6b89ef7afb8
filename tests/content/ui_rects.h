#pragma once
// Rectangles for layout tests: what an element covers on the canvas of the current screen,
// whether two of them overlap, and the two places the screens keep clear: the ad banner's strip
// and the middle of the screen, where the dinosaur walks and its targets come into view.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui_kit.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "engine/render/canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace content::test {

inline eng::vec2 canvasSize(eng::World& world) {
  return eng::systemOf<eng::ui::UiSystem>(world)->canvas().size;
}

// Lays the UI out for a screen of `pixels`, as a window of that size does.
inline void layoutFor(eng::World& world, glm::ivec2 pixels) {
  auto& ui = *eng::systemOf<eng::ui::UiSystem>(world);
  ui.setScreenSize(pixels);
  ui.layout(world);
}

inline eng::UiRect inFractions(eng::vec2 canvas, const Fractions& place) {
  return eng::fractionRect(canvas, place.min.x, place.min.y, place.max.x, place.max.y);
}

inline eng::UiRect bannerRect(eng::World& world) {
  return inFractions(canvasSize(world), kBannerStrip);
}

// The middle 30 % of the width, from the banner strip's top to the timer's bottom.
inline eng::UiRect centreColumn(eng::World& world) {
  return inFractions(canvasSize(world), {{0.35f, 0.07f}, {0.65f, 0.88f}});
}

// Touching edges do not count.
inline bool overlaps(const eng::UiRect& a, const eng::UiRect& b) {
  constexpr float kSlack = 0.5f;
  return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width &&
         a.y + kSlack < b.y + b.height && b.y + kSlack < a.y + a.height;
}

inline bool inside(const eng::UiRect& inner, eng::vec2 canvas) {
  constexpr float kSlack = 0.5f;
  return inner.x >= -kSlack && inner.y >= -kSlack && inner.x + inner.width <= canvas.x + kSlack &&
         inner.y + inner.height <= canvas.y + kSlack;
}

inline std::string describe(const eng::UiRect& r) {
  return "(" + std::to_string(static_cast<int>(r.x)) + ", " +
         std::to_string(static_cast<int>(r.y)) + ") " + std::to_string(static_cast<int>(r.width)) +
         " x " + std::to_string(static_cast<int>(r.height));
}

inline eng::UiRect rectOf(eng::World& world, const std::string& name) {
  eng::GameObject* object = eng::find(world, name);
  EXPECT_NE(object, nullptr) << name;
  return object ? eng::ui::element(*object).rect() : eng::UiRect{};
}

// Buttons a player can press and texts that show something, under `page`.
inline std::vector<eng::GameObject*> pressedOrRead(eng::World& world, eng::GameObject& page) {
  std::vector<eng::GameObject*> found;
  for (const auto& object : eng::objects(world)) {
    if (object->isDestroying() || !object->activeInHierarchy()) continue;
    if (!object->transform().isChildOf(page.transform())) continue;
    const auto* element = object->getComponent<eng::ui::Element>();
    if (!element || element->groupAlpha() <= 0) continue;
    const auto* button = object->getComponent<eng::ui::Button>();
    const auto* text = object->getComponent<eng::ui::Text>();
    const bool pressable = button && button->isInteractable();
    const bool readable = text && !text->text().empty() && text->alpha() > 0;
    if (pressable || readable) found.push_back(object.get());
  }
  return found;
}

}  // namespace content::test
