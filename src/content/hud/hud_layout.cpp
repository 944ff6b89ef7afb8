/*
 * Applies a CornerBox to a new element or to an existing one.
 */
#include "content/hud/hud_layout.h"

#include "content/hud/hud_kit.h"
#include "engine/ui/element.h"

namespace content::hud {

eng::GameObject& placeAt(eng::World& world, eng::GameObject* parent, const char* name,
                         const CornerBox& box) {
  return anchoredAt(world, parent, name, box.corner, box.position, box.size);
}

// Must set the same four values as anchoredAt, with the corner as anchor and pivot, or the two
// would disagree.
void place(eng::ui::Element& element, const CornerBox& box) {
  element.setAnchor(box.corner);
  element.setPivot(box.corner);
  element.setSize(box.size);
  element.setAnchoredPosition(box.position);
}

}  // namespace content::hud
