/*
 * Each showing draws an index, and RandomANum holds it until the next one, so the delayed call and
 * the clean-up in onHidden reach the same panel.
 */
#include "menu/store_checker.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tween_on_enable.h"
#include "menu/scale_obj.h"

void StoreChecker::describe(eng::ClassInfo<StoreChecker>& c) {
  c.name("StoreChecker")
      .call("afterdelay", &StoreChecker::afterdelay)
      .field("Panels", &StoreChecker::Panels)
      .field("RandomANum", &StoreChecker::RandomANum);
}

void StoreChecker::onShown() {
  RandomANum = eng::random().range(0, kChoices);
  eng::logInfo(std::to_string(RandomANum));
  // The checked access throws if the list is shorter than the drawn index requires.
  Panels.at(static_cast<std::size_t>(RandomANum))->setEnabled(true);
  invoke("afterdelay", 0.6f);
}

void StoreChecker::afterdelay() {
  setPanelTween(true);
}

void StoreChecker::onHidden() {
  eng::logInfo("disable");
  // A page hidden within 0.6 s must not have its panel's tween switched on afterwards.
  cancelInvoke("afterdelay");
  // Runs while RandomANum still names the panel that onShown switched on; a new draw before this
  // would leave the old one running.
  setPanelTween(false);
  Panels.at(static_cast<std::size_t>(RandomANum))->setEnabled(false);
}

void StoreChecker::setPanelTween(bool enabled) {
  ScaleObj& panel = *Panels.at(static_cast<std::size_t>(RandomANum));
  // A panel without this component keeps just its scale pulse.
  if (auto* tween = panel.gameObject().getComponent<eng::tween::TweenOnEnable>()) {
    tween->setEnabled(enabled);
  }
}
