/*
 * Gives a navigation agent a new destination at regular intervals. Humans get a random point near
 * where they stand, limited to pedestrian areas; the others head for a randomly picked child of a
 * reference object.
 */
#include "ambient/navi_mesh_manager.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/random.h"
#include "engine/core/required.h"
#include "engine/core/world_handle.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_system.h"

namespace {

// Uniform inside the unit ball, by rejection.
eng::vec3 insideUnitSphere() {
  // Points in the cube's corners are drawn again: (0.8, 0.8, 0) has squared length 1.28 and is
  // rejected. About half of all draws pass, so two tries are typical.
  for (;;) {
    const eng::vec3 p{eng::random().range(-1.0f, 1.0f), eng::random().range(-1.0f, 1.0f),
                      eng::random().range(-1.0f, 1.0f)};
    if (glm::dot(p, p) <= 1) return p;
  }
}

}  // namespace

void NaviMeshManager::describe(eng::ClassInfo<NaviMeshManager>& c) {
  c.name("NaviMeshManager")
      .call("ChangeDestination", &NaviMeshManager::ChangeDestination)
      .field("goal", &NaviMeshManager::goal)
      .field("RefPontObj", &NaviMeshManager::RefPontObj)
      .field("isHumann", &NaviMeshManager::isHumann);
}

void NaviMeshManager::onFirstFrame() {
  m_agent = gameObject().getComponent<eng::NavMeshAgent>();
  invokeRepeating("ChangeDestination", 1, 10);
}

void NaviMeshManager::ChangeDestination() {
  if (!m_agent || !m_agent->enabled() || !gameObject().activeInHierarchy()) return;
  m_agent->setDestination(RandomNavmeshLocation(kRadius));
}

eng::vec3 NaviMeshManager::RandomNavmeshLocation(float radius) {
  if (isHumann) {
    const eng::vec3 around = transform().position() + insideUnitSphere() * radius;
    const eng::NavSystem* nav = eng::systemOf<eng::NavSystem>(gameObject().world());
    if (!nav) return eng::vec3(0);
    // When no pedestrian point lies within reach, the world origin is returned as the destination.
    return nav->mesh().samplePosition(around, radius, kPedestrianAreas).value_or(eng::vec3(0));
  }
  const int pick = eng::random().range(0, kReferencePoints);
  // RefPontObj must be set for non-humans, as it is dereferenced unchecked. The pick is also kept
  // in the registered `goal` field.
  goal = eng::requireChild(*RefPontObj, static_cast<std::size_t>(pick));
  return goal->transform().position();
}
