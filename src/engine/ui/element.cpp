/*
 * Computes an element's rectangle from its anchors, size, pivot and local position, and keeps the
 * registry of live elements. onLive adds and removes entries and onDetach removes them too, so
 * live hands out the registry as it currently stands.
 */
#include "engine/ui/element.h"

#include <algorithm>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/game_object.h"

namespace eng::ui {
namespace {

std::vector<Element*>& registry() {
  static std::vector<Element*> elements;
  return elements;
}

}  // namespace

vec2 Element::anchoredPosition() const {
  return vec2(transform().localPosition());
}

void Element::setAnchoredPosition(vec2 position) {
  // Depth is read back first so that moving in x and y keeps z.
  const vec3 local = transform().localPosition();
  transform().setLocalPosition({position.x, position.y, local.z});
}

void Element::setAnchors(vec2 min, vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
}

void Element::placeInFractions(vec2 min, vec2 max) {
  setAnchors(min, max);
  // With size and position at zero, layoutIn returns exactly the anchor box.
  size_ = vec2(0);
  setAnchoredPosition(vec2(0));
}

// In a 200 by 100 parent at the origin, with anchors and pivot at 0.5, size 40 by 20 and position
// (10, 0), the pivot lands on (110, 50) and the corner on (90, 40).
LocalRect Element::layoutIn(const UiRect& parent) const {
  const vec2 origin{parent.x, parent.y};
  const vec2 extent{parent.width, parent.height};
  const vec2 boxMin = origin + anchorMin_ * extent;
  const vec2 boxMax = origin + anchorMax_ * extent;
  const vec2 size = boxMax - boxMin + size_;
  const vec2 pivotPoint = glm::mix(boxMin, boxMax, pivot_) + anchoredPosition();
  const vec2 corner = pivotPoint - size * pivot_;
  return {{corner.x, corner.y, size.x, size.y}, pivotPoint};
}

const std::vector<Element*>& Element::live() {
  return registry();
}

void Element::onLive(bool live) {
  if (live) {
    registry().push_back(this);
  } else {
    std::erase(registry(), this);
  }
}

void Element::onDetach() {
  // Does nothing if onLive(false) has already removed the element.
  std::erase(registry(), this);
}

Element& element(GameObject& object) {
  if (Element* existing = object.getComponent<Element>()) return *existing;
  return object.addComponent<Element>();
}

}  // namespace eng::ui
