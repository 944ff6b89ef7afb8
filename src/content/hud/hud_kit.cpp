/*
 * Creates a named object and sets up its UI element from an anchor, a pivot, a size and an offset;
 * the shorter overload forwards to the longer one.
 */
#include "content/hud/hud_kit.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/ui/element.h"

namespace content::hud {

eng::GameObject& anchoredAt(eng::World& world, eng::GameObject* parent, std::string name,
                            eng::vec2 anchor, eng::vec2 position, eng::vec2 size) {
  // The anchor doubles as the pivot: at {1, 1} the element hangs by its top right corner, so
  // negative offsets move it inward.
  return anchoredAt(world, parent, std::move(name), anchor, anchor, position, size);
}

eng::GameObject& anchoredAt(eng::World& world, eng::GameObject* parent, std::string name,
                            eng::vec2 anchor, eng::vec2 pivot, eng::vec2 position, eng::vec2 size) {
  eng::GameObject& object =
      eng::createObject(world, std::move(name), parent ? &parent->transform() : nullptr);
  eng::ui::Element& element = eng::ui::element(object);
  element.setAnchor(anchor);
  element.setPivot(pivot);
  element.setSize(size);
  element.setAnchoredPosition(position);
  return object;
}

}  // namespace content::hud
