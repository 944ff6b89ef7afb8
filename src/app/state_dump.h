#pragma once
// The state of a run as JSON: scene, clock, stored progress, behaviour statics and published
// instances, UI, tag counts and the log.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace app {

nlohmann::json dumpState(const eng::World& world);
// The dump as indented JSON text; bytes that are not UTF-8 (a stored key, a path in the log)
// become U+FFFD, so the text is valid JSON whatever the state holds.
std::string dumpText(const nlohmann::json& dump);

}  // namespace app
