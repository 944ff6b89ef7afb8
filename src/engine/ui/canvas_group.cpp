#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng::ui {

GroupState groupStateOf(const GameObject& object) {
  GroupState state;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    for (const CanvasGroup* group : t->gameObject().getComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      state.alpha *= group->alpha();
      state.interactable = state.interactable && group->interactable();
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
    }
  }
  return state;
}

}  // namespace eng::ui
