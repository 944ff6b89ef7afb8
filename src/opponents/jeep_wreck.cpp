/*
 * When the wreck is shown, it looks up the JeepController on its parent, cancels that controller's
 * pending named calls and then disables it; if either is absent, nothing happens.
 */
#include "opponents/jeep_wreck.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "opponents/jeep_controller.h"

void JeepWreck::describe(eng::ClassInfo<JeepWreck>& c) {
  c.name("JeepWreck");
}

void JeepWreck::onShown() {
  eng::Transform* jeep = transform().parent();
  if (!jeep) return;
  if (auto* controller = jeep->gameObject().getComponent<JeepController>()) {
    controller->cancelInvoke();
    controller->setEnabled(false);
  }
}
