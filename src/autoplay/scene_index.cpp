#include "autoplay/scene_index.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"

namespace autoplay {

const ThingLook* lookOf(const ScreenLegend& legend, const eng::GameObject& object) {
  for (const ThingLook& look : legend.things) {
    const std::string& seen = look.byName ? object.name() : object.tag();
    if (seen == look.tagOrName) return &look;
  }
  return nullptr;
}

void SceneIndex::walkForLooks(const eng::World& world, const ScreenLegend& legend) {
  if (legend_ == &legend && looksStamp_ == eng::identityStamp(world)) return;
  legend_ = &legend;
  looksStamp_ = eng::identityStamp(world);
  things_.clear();
  shots_.clear();
  for (const auto& object : eng::objects(world)) {
    if (const ThingLook* look = lookOf(legend, *object)) things_.push_back({object.get(), look});
    if (object->name().rfind(legend.shotPrefix, 0) == 0) shots_.push_back(object.get());
  }
}

const std::vector<IndexedThing>& SceneIndex::things(const eng::World& world,
                                                    const ScreenLegend& legend) {
  walkForLooks(world, legend);
  return things_;
}

const std::vector<const eng::GameObject*>& SceneIndex::shots(const eng::World& world,
                                                             const ScreenLegend& legend) {
  walkForLooks(world, legend);
  return shots_;
}

const std::vector<const eng::GameObject*>& SceneIndex::named(const eng::World& world,
                                                             std::string_view name) {
  auto at = named_.find(name);
  if (at == named_.end()) at = named_.emplace(std::string(name), Found{}).first;
  Found& found = at->second;
  if (found.stamp == eng::identityStamp(world)) return found.objects;
  found.stamp = eng::identityStamp(world);
  found.objects.clear();
  for (const auto& object : eng::objects(world)) {
    if (object->name() == name) found.objects.push_back(object.get());
  }
  return found.objects;
}

}  // namespace autoplay
