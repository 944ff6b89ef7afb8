#pragma once
// The state of a run as JSON: scene, clock, stored progress, behaviour statics and published
// instances, UI, tag counts and the log.

#include <nlohmann/json.hpp>
#include <vector>

namespace eng {
class World;
}

namespace app {

nlohmann::json dumpState(const eng::World& world);

}  // namespace app
