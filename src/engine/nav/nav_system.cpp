/*
 * Keeps the mesh, the crowd built on it and the list of live agents in step. A loaded scene's
 * surfaces become a mesh, the mesh gets a crowd, and the listed agents are then placed in it.
 * Without a valid mesh there is no crowd, and the frame step does nothing.
 */
#include "engine/nav/nav_system.h"

#include <algorithm>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_surface.h"

namespace eng {

NavSystem::NavSystem(std::filesystem::path cacheDir, NavBakeSettings bake, NavCrowdSettings crowd)
    : cacheDir_(std::move(cacheDir)), bakeSettings_(bake), crowdSettings_(crowd) {}

NavSystem::~NavSystem() {
  // The world frees its objects first; this only guards a system torn down on its own.
  for (NavMeshAgent* agent : agents_) {
    agent->id_.reset();
    agent->system_ = nullptr;
  }
}

void NavSystem::rebuild(World& world) {
  NavInput input;
  input.settings = bakeSettings_;
  for (const NavSurface* surface : eng::findComponents<NavSurface>(world)) {
    if (surface->isActiveAndEnabled()) input.pieces.push_back(surface->worldPiece());
  }
  setMesh(input.pieces.empty() ? NavMesh{} : NavMesh::loadOrBake(input, cacheDir_));
}

void NavSystem::setMesh(NavMesh mesh) {
  // The ids belong to the old crowd, and that crowd refers to mesh_, so both go before the mesh is
  // replaced. The agents' paths are lost with them.
  for (NavMeshAgent* agent : agents_) agent->id_.reset();
  crowd_.reset();
  mesh_ = std::move(mesh);
  if (mesh_.valid()) crowd_ = std::make_unique<NavCrowd>(mesh_, crowdSettings_);
  placeWaitingAgents();
}

void NavSystem::placeWaitingAgents() {
  if (!crowd_) return;
  for (NavMeshAgent* agent : agents_) {
    agent->warnedOffMesh_ = false;
    agent->place(*crowd_);
  }
}

void NavSystem::join(NavMeshAgent& agent) {
  agent.system_ = this;
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
  if (crowd_) agent.place(*crowd_);
}

void NavSystem::leave(NavMeshAgent& agent) {
  // Must come before system_ is cleared, since the agent reaches the crowd through it.
  agent.leave();
  std::erase(agents_, &agent);
  agent.system_ = nullptr;
}

void NavSystem::afterRoutines(World& world) {
  if (!crowd_) return;
  // Outside moves are taken in before the step, so the push afterwards does not overwrite them
  // with old positions.
  for (NavMeshAgent* agent : agents_) agent->pullFromObject(*crowd_);
  crowd_->update(eng::timeOf(world).delta());
  for (NavMeshAgent* agent : agents_) agent->pushToObject(*crowd_);
}

NavSystem& addNavSystem(World& world, std::filesystem::path cacheDir) {
  return eng::addSystem(world, std::make_unique<NavSystem>(std::move(cacheDir)));
}

}  // namespace eng
