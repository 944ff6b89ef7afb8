/*
 * Builds UI objects placed by fractional corners. Panels and texts both start in `placed`, which
 * creates the object and sets its rectangle before any visual component is added. A button is a
 * panel with a Button component and a child text, so its background and label are separate
 * objects.
 */
#include "content/ui_kit.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace content {
namespace {

// A null `parent` creates the object with no parent transform.
eng::GameObject& placed(eng::World& world, eng::GameObject* parent, std::string name,
                        Fractions place) {
  eng::GameObject& object =
      eng::createObject(world, std::move(name), parent ? &parent->transform() : nullptr);
  eng::ui::element(object).placeInFractions(place.min, place.max);
  return object;
}

}  // namespace

eng::GameObject& addPanel(eng::World& world, eng::GameObject* parent, std::string name,
                          Fractions place, eng::vec4 colour, float cornerRadius) {
  eng::GameObject& panel = placed(world, parent, std::move(name), place);
  auto& image = panel.addComponent<eng::ui::Image>();
  image.setColor(colour);
  // Zero or a negative radius leaves the image's shape as it was created.
  if (cornerRadius > 0) {
    image.setShape(eng::UiShape::RoundedRectangle);
    image.setCornerRadius(cornerRadius);
  }
  return panel;
}

eng::GameObject& addText(eng::World& world, eng::GameObject* parent, std::string name,
                         std::string text, Fractions place, TextStyle style) {
  eng::GameObject& object = placed(world, parent, std::move(name), place);
  auto& label = object.addComponent<eng::ui::Text>();
  label.setText(std::move(text));
  label.setFontSize(style.size);
  label.setColor(style.colour);
  label.setBold(style.bold);
  label.setAlignment(eng::HAlign::Center, eng::VAlign::Middle);
  return object;
}

eng::ui::Text& textOf(eng::GameObject& object) {
  return *object.getComponent<eng::ui::Text>();
}

// The pointer is dereferenced without a test, so `object` must carry a Button itself.
eng::ui::Button& buttonOf(eng::GameObject& object) {
  return *object.getComponent<eng::ui::Button>();
}

eng::GameObject& addButton(eng::World& world, eng::GameObject* parent, std::string name,
                           std::string label, Fractions place, eng::vec4 colour) {
  eng::GameObject& button = addPanel(world, parent, std::move(name), place, colour, 18);
  button.addComponent<eng::ui::Button>();
  // The empty Fractions take their defaults, 0 to 1, so the label spans the whole button; its
  // colour stays the default white.
  addText(world, &button, "Label", std::move(label), {}, {.size = 30, .bold = true});
  return button;
}

}  // namespace content
