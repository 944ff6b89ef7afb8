#pragma once
// Checked steps through the page hierarchy: a parent, a child by index, a component. A missing
// one throws the engine's missing-reference error, so the callback that needed it stops there,
// as it would on a reference that is not set.

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"  // the component lookups

namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

namespace level {

eng::GameObject& parentOf(const eng::GameObject& object);
eng::GameObject& childOf(const eng::GameObject& object, std::size_t index);

template <class T>
T& componentOf(const eng::GameObject& object) {
  if (T* found = object.getComponent<T>()) return *found;
  throw eng::MissingReference(object.name() + " has no " + eng::demangle(typeid(T).name()));
}

eng::ui::Image& imageOf(const eng::GameObject& object);
// The text on child `index` of `object`.
eng::ui::Text& childText(const eng::GameObject& object, std::size_t index);

// At least two digits: 5 gives "05", 12 gives "12".
std::string twoDigits(int value);

}  // namespace level
