#pragma once
// A navigation agent on a scene object: a crowd agent of the world's nav system that moves the
// object. Each frame (after routines) the system steps the crowd and writes the agent's position
// to the object and, while it turns, its facing as the object's yaw. Moving the object from
// outside (a behaviour setting its position) moves the agent there and keeps its destination.
//
// The agent joins the crowd when it becomes enabled on an active object and leaves it (with its
// path) when disabled, hidden or destroyed. Until it stands on the mesh (no mesh baked yet, or
// none within reach of the object) it has no path and setDestination fails; the system keeps
// trying to place it.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/nav/nav_crowd.h"

namespace eng {

class NavSystem;

class NavMeshAgent final : public Component {
 public:
  NavMeshAgent() = default;
  NavMeshAgent(const NavMeshAgent& other);  // settings only: the copy joins the crowd itself
  ~NavMeshAgent() override = default;

  // Settings; they apply at once and survive leaving and rejoining the crowd.
  const NavAgentParams& params() const { return params_; }
  void setParams(const NavAgentParams& params);
  float speed() const { return params_.speed; }
  void setSpeed(float speed);
  float acceleration() const { return params_.acceleration; }
  void setAcceleration(float acceleration);
  float angularSpeed() const { return params_.angularSpeed; }
  void setAngularSpeed(float degreesPerSecond);
  float stoppingDistance() const { return params_.stoppingDistance; }
  void setStoppingDistance(float distance);
  bool autoBraking() const { return params_.autoBraking; }
  void setAutoBraking(bool on);
  std::uint32_t areaMask() const { return params_.areaMask; }
  void setAreaMask(std::uint32_t mask);

  // The system writes the agent's position / facing to the object while these are set.
  bool updatePosition() const { return updatePosition_; }
  void setUpdatePosition(bool on) { updatePosition_ = on; }
  bool updateRotation() const { return updateRotation_; }
  void setUpdateRotation(bool on) { updateRotation_ = on; }

  bool isOnNavMesh() const;
  // False when the agent is not on the mesh or no mesh point is near the destination.
  bool setDestination(vec3 destination);
  vec3 destination() const;
  void resetPath();
  bool hasPath() const;
  float remainingDistance() const;  // along the path; 0 without one or once arrived
  bool arrived() const;
  bool isStopped() const { return stopped_; }
  void setStopped(bool stopped);
  bool warp(vec3 position);
  vec3 velocity() const;

 protected:
  void onLive(bool live) override;
  void onDetach() override;

 private:
  friend class NavSystem;

  NavCrowd* crowd() const;
  // Joins the crowd at the object's position; false while no mesh is within reach.
  bool place(NavCrowd& crowd);
  void leave();
  // Before a crowd step: follows the object where something else has moved or turned it.
  void pullFromObject(NavCrowd& crowd);
  // After a crowd step.
  void pushToObject(const NavCrowd& crowd);

  NavAgentParams params_;
  bool stopped_ = false;
  bool updatePosition_ = true;
  bool updateRotation_ = true;
  NavSystem* system_ = nullptr;   // set while live
  std::optional<NavAgentId> id_;  // set while in the crowd
  vec3 writtenPosition_{0.0f};    // what the system last wrote to the object
  float writtenYaw_ = 0.0f;
  bool warnedOffMesh_ = false;
};

}  // namespace eng
