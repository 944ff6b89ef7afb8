/*
 * Records every walker, vehicle and animal with its starting position on the first frame, then
 * compares those starts with the current positions on a repeating call. Membership is fixed after
 * that first pass, so objects created later are not counted. Each count rewrites the public totals
 * and sample lists, which are also registered by name for outside readers.
 */
#include "ambient/life_census.h"

#include "ambient/ho_move.h"
#include "ambient/navi_mesh_manager.h"
#include "ambient/people_running.h"
#include "ambient/roam_anim1.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"

void LifeCensus::describe(eng::ClassInfo<LifeCensus>& c) {
  c.name("LifeCensus")
      .call("Count", &LifeCensus::Count)
      .instance("myScript", &LifeCensus::myScript)
      .field("civilians", &LifeCensus::civilians)
      .field("vehicles", &LifeCensus::vehicles)
      .field("animals", &LifeCensus::animals)
      .field("movedCivilians", &LifeCensus::movedCivilians)
      .field("movedVehicles", &LifeCensus::movedVehicles)
      .field("movedAnimals", &LifeCensus::movedAnimals)
      .field("civilianStarts", &LifeCensus::civilianStarts)
      .field("civilianPositions", &LifeCensus::civilianPositions)
      .field("vehicleStarts", &LifeCensus::vehicleStarts)
      .field("vehiclePositions", &LifeCensus::vehiclePositions)
      .field("animalStarts", &LifeCensus::animalStarts)
      .field("animalPositions", &LifeCensus::animalPositions);
}

void LifeCensus::onCreate() {
  myScript = *this;
}

// Member and start are appended together, so the same index refers to the same object in both
// lists. Entries must not be removed from one list alone.
void LifeCensus::take(Group& group, eng::GameObject& member) {
  group.members.emplace_back(member);
  group.starts.push_back(member.transform().position());
}

// Everyone is in place by the first frame; the census knows its people from then on.
void LifeCensus::onFirstFrame() {
  eng::World& world = gameObject().world();
  for (PeopleRunning* pacer : eng::findComponents<PeopleRunning>(world, true))
    take(civilians_, pacer->gameObject());
  // One component type drives both walkers and vehicles, and its flag decides the group.
  for (NaviMeshManager* wanderer : eng::findComponents<NaviMeshManager>(world, true))
    take(wanderer->isHumann ? civilians_ : vehicles_, wanderer->gameObject());
  for (hoMove* mover : eng::findComponents<hoMove>(world, true))
    take(vehicles_, mover->gameObject());
  for (RoamAnim1* animal : eng::findComponents<RoamAnim1>(world, true))
    take(animals_, animal->gameObject());
  civilians = static_cast<int>(civilians_.members.size());
  vehicles = static_cast<int>(vehicles_.members.size());
  animals = static_cast<int>(animals_.members.size());
  // Counts once straight away, so the figures are filled in before the first repeat half a second
  // later.
  Count();
  invokeRepeating("Count", 0.5f, 0.5f);
}

int LifeCensus::moved(const Group& group, std::vector<eng::vec3>& starts,
                      std::vector<eng::vec3>& positions) {
  int count = 0;
  starts.clear();
  positions.clear();
  for (std::size_t i = 0; i < group.members.size(); ++i) {
    const eng::GameObject* member = group.members[i].get();
    // A destroyed member is skipped but keeps its entry, so the indices stay aligned and the group
    // totals from the first frame do not drop.
    if (!member) continue;
    const eng::vec3 now = member->transform().position();
    // This is the straight distance from the start, not the path travelled. A member that went
    // from (0, 0, 0) to (3, 0, 4) is 5 units away and counts; once back at its start it no longer
    // does.
    if (glm::distance(now, group.starts[i]) > kMoved) ++count;
    // Takes the first three members still alive, whether they moved or not, and fills both lists
    // in step.
    if (starts.size() < kSamples) {
      starts.push_back(group.starts[i]);
      positions.push_back(now);
    }
  }
  return count;
}

void LifeCensus::Count() {
  movedCivilians = moved(civilians_, civilianStarts, civilianPositions);
  movedVehicles = moved(vehicles_, vehicleStarts, vehiclePositions);
  movedAnimals = moved(animals_, animalStarts, animalPositions);
}
