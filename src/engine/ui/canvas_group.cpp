/*
 * Combines canvas groups by walking from an object up to its root, folding each object's enabled
 * groups into one state.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/game_object.h"

namespace eng::ui {

// Alphas multiply and flags are ANDed, so 0.5 under 0.5 gives 0.25, and a flag switched off by one
// group cannot be switched on again by another.
void addGroupsOf(const GameObject& object, GroupState& state) {
  for (const auto& component : object.components()) {
    if (component->isDestroying()) continue;
    const CanvasGroup* group = componentAs<CanvasGroup>(*component);
    if (!group || !group->enabled()) continue;
    state.alpha *= group->alpha();
    state.interactable = state.interactable && group->interactable();
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
  }
}

GroupState groupStateOf(const GameObject& object) {
  GroupState state;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    addGroupsOf(t->gameObject(), state);
  return state;
}

}  // namespace eng::ui
