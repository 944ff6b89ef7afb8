#pragma once
// Marks a building: the follow camera never ends inside it and draws it see-through for as long
// as it stands between the camera and the dinosaur. A live building is on a list the camera
// tests its lines of sight against, box by box, without a physics query through every collider
// in the city; the box is read again only once the building moved.

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

class SeeThrough : public eng::Behaviour {
 public:
  // The building's box collider in a form for sight tests.
  struct SightBox {
    eng::mat4 toLocal{1};  // world to the box's own space
    eng::vec3 centre{0};   // in the box's own space
    eng::vec3 half{0};
    eng::vec3 sphereCentre{0};  // bounds in the world
    float radius = -1;          // negative: the object has no box collider
  };

  static void describe(eng::ClassInfo<SeeThrough>& c) { c.name("SeeThrough"); }

  // Every shown building of every world.
  static const std::vector<SeeThrough*>& live();

  void onShown() override;
  void onHidden() override;
  void onDestroyed() override { onHidden(); }

  const SightBox& sightBox();

 private:
  SightBox box_;
  std::uint64_t stamp_ = std::numeric_limits<std::uint64_t>::max();
};

// Where the line from `from` to `to` passes into the box, as a share of the way (0 when `from`
// is inside it already), or none when it misses.
std::optional<float> entryAlong(const SeeThrough::SightBox& box, eng::vec3 from, eng::vec3 to);
bool contains(const SeeThrough::SightBox& box, eng::vec3 point);
