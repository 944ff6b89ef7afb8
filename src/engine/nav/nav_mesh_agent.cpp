/*
 * Ties a scene object to one agent in the crowd. Calls from behaviours are forwarded while the
 * agent has an id there; the settings and the stopped flag are also kept here, so they can be
 * applied whenever it joins. Around each crowd step the system calls pullFromObject and then
 * pushToObject. The two share the last written position and yaw, which is how an outside move is
 * told from the agent's own.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <cmath>

#include "engine/core/current_world.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world_handle.h"
#include "engine/nav/nav_system.h"

namespace eng {
namespace {

// Degrees with 0 along +Z and 90 along +X, as the crowd counts them: a forward of (1, 0, 0) gives
// atan2(1, 0), which is 90.
float yawOf(quat rotation) {
  const vec3 forward = rotation * kForward;
  return wrapDegrees(glm::degrees(std::atan2(forward.x, forward.z)));
}

// Measures the short way round: 179 and -179 differ by 358, the remainder is -2 and the result is
// 2.
float turnBetween(float a, float b) {
  return std::abs(std::remainder(a - b, 360.0f));
}

}  // namespace

// The id and system stay unset, since two components holding one id would both steer and remove
// the same agent.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Component(other),
      params_(other.params_),
      stopped_(other.stopped_),
      updatePosition_(other.updatePosition_),
      updateRotation_(other.updateRotation_) {}

NavCrowd* NavMeshAgent::crowd() const {
  return system_ != nullptr ? system_->crowd() : nullptr;
}

void NavMeshAgent::setParams(const NavAgentParams& params) {
  // Stored even without a crowd agent, because place hands these to addAgent later.
  params_ = params;
  if (NavCrowd* c = crowd(); c != nullptr && id_) c->setParams(*id_, params_);
}

void NavMeshAgent::setSpeed(float speed) {
  NavAgentParams p = params_;
  p.speed = speed;
  setParams(p);
}

void NavMeshAgent::setAcceleration(float acceleration) {
  NavAgentParams p = params_;
  p.acceleration = acceleration;
  setParams(p);
}

void NavMeshAgent::setAngularSpeed(float degreesPerSecond) {
  NavAgentParams p = params_;
  p.angularSpeed = degreesPerSecond;
  setParams(p);
}

void NavMeshAgent::setStoppingDistance(float distance) {
  NavAgentParams p = params_;
  p.stoppingDistance = distance;
  setParams(p);
}

void NavMeshAgent::setAutoBraking(bool on) {
  NavAgentParams p = params_;
  p.autoBraking = on;
  setParams(p);
}

void NavMeshAgent::setAreaMask(std::uint32_t mask) {
  NavAgentParams p = params_;
  p.areaMask = mask;
  setParams(p);
}

bool NavMeshAgent::isOnNavMesh() const {
  return id_.has_value() && crowd() != nullptr;
}

bool NavMeshAgent::setDestination(vec3 destination) {
  NavCrowd* c = crowd();
  return c != nullptr && id_ && c->setDestination(*id_, destination);
}

vec3 NavMeshAgent::destination() const {
  const NavCrowd* c = crowd();
  return c != nullptr && id_ ? c->destination(*id_) : transform().position();
}

void NavMeshAgent::resetPath() {
  if (NavCrowd* c = crowd(); c != nullptr && id_) c->resetPath(*id_);
}

bool NavMeshAgent::hasPath() const {
  const NavCrowd* c = crowd();
  return c != nullptr && id_ && c->hasPath(*id_);
}

float NavMeshAgent::remainingDistance() const {
  const NavCrowd* c = crowd();
  return c != nullptr && id_ ? c->remainingDistance(*id_) : 0.0f;
}

// False without a crowd agent, while remainingDistance is 0 then, so a zero distance alone does
// not mean arrival.
bool NavMeshAgent::arrived() const {
  const NavCrowd* c = crowd();
  return c != nullptr && id_ && c->arrived(*id_);
}

void NavMeshAgent::setStopped(bool stopped) {
  stopped_ = stopped;
  if (NavCrowd* c = crowd(); c != nullptr && id_) c->setStopped(*id_, stopped);
}

bool NavMeshAgent::warp(vec3 position) {
  NavCrowd* c = crowd();
  if (c == nullptr || !id_ || !c->warp(*id_, position)) return false;
  pushToObject(*c);
  return true;
}

vec3 NavMeshAgent::velocity() const {
  const NavCrowd* c = crowd();
  return c != nullptr && id_ ? c->velocity(*id_) : vec3(0.0f);
}

void NavMeshAgent::onLive(bool live) {
  if (!live) {
    if (system_ != nullptr) system_->leave(*this);
    return;
  }
  system_ = eng::systemOf<NavSystem>(world());
  if (system_ == nullptr) {
    logError("nav: [agent] " + gameObject().name() + ": the world has no nav system");
    return;
  }
  system_->join(*this);
}

void NavMeshAgent::onDetach() {
  if (system_ != nullptr) system_->leave(*this);
}

bool NavMeshAgent::place(NavCrowd& crowd) {
  if (id_) return true;
  const vec3 at = transform().position();
  id_ = crowd.addAgent(at, params_);
  if (!id_) {
    // pullFromObject tries again each frame, so the warning is given once, until a new mesh clears
    // the flag.
    if (!warnedOffMesh_) {
      logWarning("nav: [agent] " + gameObject().name() + " is not near the navigation mesh");
      warnedOffMesh_ = true;
    }
    return false;
  }
  crowd.setStopped(*id_, stopped_);
  // Both sides start from the object's facing, so the push below finds no turn and leaves the
  // rotation alone.
  writtenYaw_ = yawOf(transform().rotation());
  crowd.setYaw(*id_, writtenYaw_);
  pushToObject(crowd);  // onto the mesh
  return true;
}

void NavMeshAgent::leave() {
  if (NavCrowd* c = crowd(); c != nullptr && id_) c->removeAgent(*id_);
  id_.reset();
}

void NavMeshAgent::pullFromObject(NavCrowd& crowd) {
  if (!id_) {
    place(crowd);
    return;
  }
  if (updatePosition_) {
    const vec3 at = transform().position();
    if (glm::distance(at, writtenPosition_) > 1e-4f) {
      // warp drops the path, so the destination is read first and planned again from the new
      // place.
      const bool hadPath = crowd.hasPath(*id_);
      const vec3 destination = crowd.destination(*id_);
      if (crowd.warp(*id_, at) && hadPath) crowd.setDestination(*id_, destination);
      writtenPosition_ = at;
    }
  }
  if (updateRotation_) {
    const float yaw = yawOf(transform().rotation());
    // Coarser than the limit in pushToObject, so small conversion errors in a yaw written there do
    // not count as an outside turn: 0.004 degrees is ignored, 0.5 is passed on.
    if (turnBetween(yaw, writtenYaw_) > 0.01f) {
      crowd.setYaw(*id_, yaw);
      writtenYaw_ = yaw;
    }
  }
}

void NavMeshAgent::pushToObject(const NavCrowd& crowd) {
  if (!id_) return;
  if (updatePosition_) {
    transform().setPosition(crowd.position(*id_));
    // Read back from the transform, so that its rounding is not taken for an outside move in the
    // next pull.
    writtenPosition_ = transform().position();
  }
  // The facing is written only while it turns, so a standing agent's object can be turned by
  // its behaviours (a soldier aiming) without the agent turning it back.
  const float yaw = crowd.yaw(*id_);
  if (updateRotation_ && turnBetween(yaw, writtenYaw_) > 1e-3f) {
    transform().setRotation(fromEuler({0.0f, yaw, 0.0f}));
    writtenYaw_ = yaw;
  }
}

}  // namespace eng
