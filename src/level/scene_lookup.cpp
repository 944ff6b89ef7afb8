/*
 * Walks from a game object to its parent, a child or a component and returns a reference, throwing
 * eng::MissingReference where there is none. childText chains childOf and componentOf, so either
 * step can throw. twoDigits stands apart and only formats a number.
 */
#include "level/scene_lookup.h"

#include <cstdio>

#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace level {

eng::GameObject& parentOf(const eng::GameObject& object) {
  eng::Transform* parent = object.transform().parent();
  if (!parent) throw eng::MissingReference(object.name() + " has no parent");
  return parent->gameObject();
}

eng::GameObject& childOf(const eng::GameObject& object, std::size_t index) {
  const eng::Transform& transform = object.transform();
  // Indices count from 0: with two children, 1 passes and 2 throws before child() is called.
  if (index >= transform.childCount()) {
    throw eng::MissingReference(object.name() + " has no child " + std::to_string(index));
  }
  return transform.child(index).gameObject();
}

eng::ui::Image& imageOf(const eng::GameObject& object) {
  return componentOf<eng::ui::Image>(object);
}

eng::ui::Text& childText(const eng::GameObject& object, std::size_t index) {
  return componentOf<eng::ui::Text>(childOf(object, index));
}

std::string twoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace level
