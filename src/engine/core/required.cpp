/*
 * Finds a child or parent through the object's Transform and returns the GameObject it belongs to;
 * a failed lookup goes to missing, which throws with the object's name in the message.
 */
#include "engine/core/required.h"

#include "engine/core/game_object.h"

namespace eng {

void missing(const std::string& what) {
  throw MissingReference(what);
}

GameObject& requireChild(const GameObject& object, std::size_t index) {
  const Transform& transform = object.transform();
  if (index >= transform.childCount()) {
    missing("'" + object.name() + "' has no child " + std::to_string(index));
  }
  return transform.child(index).gameObject();
}

GameObject& requireParent(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  // missing does not return, so parent is non-null below.
  if (!parent) missing("'" + object.name() + "' has no parent");
  return parent->gameObject();
}

}  // namespace eng
