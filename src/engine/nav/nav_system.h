#pragma once
// The navigation system of a world: owns the navigation mesh and the crowd, and steps the
// crowd in the frame's "after routines" step (with tweens and animation), moving the objects of
// NavMeshAgent components. When a scene has loaded it bakes the mesh from every active
// NavSurface (through the disk cache), and places the agents that are waiting for it.

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/nav/nav_crowd.h"
#include "engine/nav/nav_mesh.h"

namespace eng {

class NavMeshAgent;

class NavSystem final : public System {
 public:
  explicit NavSystem(std::filesystem::path cacheDir = defaultNavCacheDir(),
                     NavBakeSettings bake = {}, NavCrowdSettings crowd = {});
  ~NavSystem() override;

  // Bakes (or loads) the mesh of the world's active surfaces; an empty world clears the mesh.
  void rebuild(World& world);
  // Replaces the mesh (tools and tests); agents are placed on the new one.
  void setMesh(NavMesh mesh);
  const NavMesh& mesh() const { return mesh_; }
  NavCrowd* crowd() { return crowd_.get(); }

  void afterRoutines(World& world) override;
  void sceneLoaded(World& world) override { rebuild(world); }

 private:
  friend class NavMeshAgent;
  void join(NavMeshAgent& agent);
  void leave(NavMeshAgent& agent);
  void placeWaitingAgents();

  std::filesystem::path cacheDir_;
  NavBakeSettings bakeSettings_;
  NavCrowdSettings crowdSettings_;
  NavMesh mesh_;
  std::unique_ptr<NavCrowd> crowd_;
  std::vector<NavMeshAgent*> agents_;  // live agents; each leaves before it is freed
};

// Adds a nav system to the world's frame loop.
NavSystem& addNavSystem(World& world, std::filesystem::path cacheDir = defaultNavCacheDir());

}  // namespace eng
