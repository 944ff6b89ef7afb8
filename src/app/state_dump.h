#pragma once
// The state of a run as JSON: scene, clock, stored progress, behaviour statics and published
// instances, UI, tag counts and the log.

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

namespace eng {
class World;
}

namespace app {

struct UiDumpEntry {
  std::string name;
  std::optional<std::string> text;
  bool visible = true;
  std::optional<bool> interactable;
  std::optional<float> fill;
};

using UiLister = std::function<std::vector<UiDumpEntry>(const eng::World&)>;

nlohmann::json dumpState(const eng::World& world, const UiLister& listUi);

}  // namespace app
