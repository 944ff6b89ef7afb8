#include "autoplay/scene_index.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"

namespace autoplay {
namespace {

// The look a player knows this object by, or nullptr.
const ThingLook* lookOf(const ScreenLegend& legend, const eng::GameObject& object) {
  for (const ThingLook& look : legend.things) {
    const std::string& seen = look.byName ? object.name() : object.tag();
    if (seen == look.tagOrName) return &look;
  }
  return nullptr;
}

// The lengths of the names and of the tags the legend's looks go by: an object whose name and
// tag have none of them has no look, which rules out most of a city at the cost of two loads.
class LookLengths {
 public:
  explicit LookLengths(const ScreenLegend& legend) {
    for (const ThingLook& look : legend.things) {
      (look.byName ? names_ : tags_) |= bit(look.tagOrName.size());
    }
  }
  bool mayMatch(const eng::GameObject& object) const {
    return (names_ & bit(object.name().size())) != 0 || (tags_ & bit(object.tag().size())) != 0;
  }

 private:
  static std::uint64_t bit(std::size_t length) {
    return std::uint64_t{1} << std::min<std::size_t>(length, 63);  // the longest share a bit
  }
  std::uint64_t names_ = 0;
  std::uint64_t tags_ = 0;
};

}  // namespace

void SceneIndex::walkForLooks(const eng::World& world, const ScreenLegend& legend) {
  if (legend_ == &legend && looksStamp_ == eng::identityStamp(world)) return;
  legend_ = &legend;
  looksStamp_ = eng::identityStamp(world);
  things_.clear();
  shots_.clear();
  const LookLengths lengths(legend);
  for (const auto& object : eng::objects(world)) {
    if (lengths.mayMatch(*object)) {
      if (const ThingLook* look = lookOf(legend, *object)) things_.push_back({object.get(), look});
    }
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

const std::vector<eng::GameObject*>& SceneIndex::named(const eng::World& world,
                                                       std::string_view name) {
  return eng::objectsNamed(world, name);
}

}  // namespace autoplay
