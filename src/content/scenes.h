#pragma once
// Every scene of the game in build order: 0 start-up, 1 "Menu", 2 "Loading",
// 3 "LurvoGamePlay", 4 "Forest_Final".

#include "engine/core/scene_registry.h"

namespace content {

eng::SceneRegistry gameScenes();

// Names every behaviour class once, so the state dump lists their statics even before an
// instance exists.
void registerBehaviourClasses();

}  // namespace content
