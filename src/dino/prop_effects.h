#pragma once
// Effects that props leave behind: an explosion or pick-up sparkle that lives under the prop
// until it goes off and must then outlast the prop's own deactivation.

#include "engine/core/game_object.h"

namespace props {

// Activates `effect` and starts any of its particle effects that activation did not start.
void showEffect(eng::GameObject& effect);
// Unparents `effect` where it stands (world pose kept), then shows it.
void releaseEffect(eng::GameObject& effect);

}  // namespace props
