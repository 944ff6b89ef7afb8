#pragma once
// Crowd agents on a navigation mesh, steered by DetourCrowd, with what the behaviours expect of
// an agent on top of it:
// - setDestination plans the whole path at once (the crowd's own request is asynchronous), so
//   remainingDistance is right in the same frame, even when a chaser sets its destination every
//   frame;
// - turn speed: DetourCrowd has none, so each agent keeps a facing (yaw, degrees, 0 = +Z,
//   90 = +X) that turns toward its velocity at most angularSpeed degrees per second;
// - stopping distance and automatic braking: the agent slows so that it comes to rest where
//   the remaining distance reaches the stopping distance, and counts as arrived there;
// - stopped: the agent keeps its path but brakes to a standstill and stays;
// - disabled: the agent leaves the simulation and forgets its path.
// The mesh must outlive the crowd.

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "DetourCrowd.h"
#include "engine/core/slot_id.h"
#include "engine/nav/nav_input.h"
#include "engine/nav/nav_mesh.h"

namespace eng {

struct NavAgentParams {
  float radius = 0.5f;
  float height = 2.0f;
  float speed = 3.5f;           // top speed, units per second
  float acceleration = 8.0f;    // units per second squared
  float angularSpeed = 120.0f;  // facing turn rate, degrees per second
  float stoppingDistance = 0.0f;
  bool autoBraking = true;
  bool avoidance = true;  // steer around other agents
  std::uint32_t areaMask = kNavAllAreas;
};

using NavAgentId = SlotId<struct NavAgentTag>;

struct NavCrowdSettings {
  int maxAgents = 256;
  float maxAgentRadius = 2.0f;
  float placementRadius = 2.0f;    // how far add and warp look for the mesh
  float destinationRadius = 6.0f;  // how far setDestination looks for the mesh
};

class NavCrowd {
 public:
  explicit NavCrowd(NavMesh& mesh, const NavCrowdSettings& settings = {});
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  // Empty when the crowd is full or the mesh is not within reach.
  std::optional<NavAgentId> addAgent(glm::vec3 position, const NavAgentParams& params = {});
  void removeAgent(NavAgentId id);
  bool contains(NavAgentId id) const;
  std::size_t agentCount() const;

  const NavAgentParams& params(NavAgentId id) const;
  void setParams(NavAgentId id, const NavAgentParams& params);

  // False when no mesh point is near the destination; the current path is then kept.
  bool setDestination(NavAgentId id, glm::vec3 destination);
  void resetPath(NavAgentId id);
  bool hasPath(NavAgentId id) const;  // a destination is set (also once arrived or stopped)
  glm::vec3 destination(NavAgentId id) const;
  // Along the path corridor to its end; 0 without a path or once arrived.
  float remainingDistance(NavAgentId id) const;
  bool arrived(NavAgentId id) const;

  void setStopped(NavAgentId id, bool stopped);
  bool isStopped(NavAgentId id) const;

  // A disabled agent keeps its place and settings but no path; enabling puts it back on the
  // mesh there (false when the mesh is out of reach or the crowd is full).
  bool setEnabled(NavAgentId id, bool enabled);
  bool enabled(NavAgentId id) const;

  // Moves the agent to the nearest mesh point, stands it still and drops its path.
  bool warp(NavAgentId id, glm::vec3 position);
  glm::vec3 position(NavAgentId id) const;
  glm::vec3 velocity(NavAgentId id) const;
  float yaw(NavAgentId id) const;
  void setYaw(NavAgentId id, float degrees);

  // Steps every agent by dt seconds.
  void update(float dt);

  dtCrowd& detour() { return *crowd_; }

 private:
  struct Agent;

  Agent* find(NavAgentId id);
  const Agent* find(NavAgentId id) const;
  const dtCrowdAgent* crowdAgent(const Agent& agent) const;

  int filterIndexFor(std::uint32_t areaMask);
  bool place(Agent& agent, glm::vec3 position);
  void applyParams(Agent& agent, float maxSpeed);
  bool planPath(Agent& agent);
  float corridorLength(const Agent& agent) const;
  void prepareStep(Agent& agent);
  void finishStep(Agent& agent, float dt);

  NavMesh& mesh_;
  NavCrowdSettings settings_;
  dtCrowd* crowd_;
  std::vector<Agent> agents_;
  std::vector<std::uint32_t> filterMasks_;  // area mask of each crowd filter slot in use
  mutable std::vector<float> straightPath_;
  std::vector<dtPolyRef> pathPolys_;
};

}  // namespace eng
