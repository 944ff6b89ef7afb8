#pragma once
// A wanderer on the navigation mesh: every 10 s (the first after 1 s) its agent gets a new
// destination. A pedestrian picks a random point within 15 units on the sidewalk and park
// areas; a vehicle picks one of the first 14 reference points of `RefPontObj`. The contact
// handler switches it off with the agent of a wrecked vehicle.

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {
class NavMeshAgent;
}

class NaviMeshManager : public eng::Behaviour {
 public:
  static constexpr float kRadius = 15;
  static constexpr int kReferencePoints = 14;
  static constexpr std::uint32_t kPedestrianAreas = 10;  // sidewalk (1) and park (3)

  eng::Ref<eng::GameObject> goal;
  eng::Ref<eng::GameObject> RefPontObj;
  bool isHumann = false;

  static void describe(eng::ClassInfo<NaviMeshManager>& c);

  void onFirstFrame() override;
  void ChangeDestination();
  eng::vec3 RandomNavmeshLocation(float radius);

 private:
  eng::Ref<eng::NavMeshAgent> m_agent;
};
