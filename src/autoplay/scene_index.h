#pragma once
// The objects a player picks out by their look, found by one walk over the scene and kept
// while no object comes, goes, or changes its name or tag: the things the legend knows (with
// their look), the fireballs in flight, and the objects of each name the screen is read by.
// It holds plain pointers only while the world shows the stamp they were found under: no
// object has been released since.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/screen_legend.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace autoplay {

struct IndexedThing {
  const eng::GameObject* object = nullptr;
  const ThingLook* look = nullptr;
};

class SceneIndex {
 public:
  // The objects with a look from `legend`, in scene order, active or not.
  const std::vector<IndexedThing>& things(const eng::World& world, const ScreenLegend& legend);
  // The objects whose names start with the legend's shot prefix, in scene order.
  const std::vector<const eng::GameObject*>& shots(const eng::World& world,
                                                   const ScreenLegend& legend);
  // The objects with this name, in scene order (the world's own index).
  static const std::vector<eng::GameObject*>& named(const eng::World& world, std::string_view name);

 private:
  void walkForLooks(const eng::World& world, const ScreenLegend& legend);

  const ScreenLegend* legend_ = nullptr;
  std::uint64_t looksStamp_ = 0;
  std::vector<IndexedThing> things_;
  std::vector<const eng::GameObject*> shots_;
};

}  // namespace autoplay
