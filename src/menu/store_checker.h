#pragma once
// Draws the eye to one of the store's panels, drawn at random each time the page is shown: the
// panel's scale pulse starts at once, and its own tween (when the panel has one) 0.6 s later.
// Hiding the page stops both.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class ScaleObj;

class StoreChecker : public eng::Behaviour {
 public:
  static constexpr int kChoices = 5;

  std::vector<eng::Ref<ScaleObj>> Panels;  // at least five
  int RandomANum = 0;

  static void describe(eng::ClassInfo<StoreChecker>& c);

  void onShown() override;
  void onHidden() override;
  void afterdelay();

 private:
  void setPanelTween(bool enabled);
};
