#pragma once
// Alpha and interaction for a whole branch of the UI: the alpha multiplies every graphic below,
// and a group that is not interactable (or does not block raycasts) switches that off for every
// button (or hit) below it.

#include "engine/core/component.h"

namespace eng::ui {

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

// The groups on `object` and its parents, combined; an object with none gives 1, true, true.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState groupStateOf(const GameObject& object);
// Adds the enabled groups on `object` itself to `state`.
void addGroupsOf(const GameObject& object, GroupState& state);

}  // namespace eng::ui
