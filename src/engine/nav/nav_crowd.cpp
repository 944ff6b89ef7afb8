/*
 * Steers agents over the navigation mesh by wrapping a Detour crowd behind ids that detect a
 * reused slot. An Agent keeps the caller's settings and goal, while the dtCrowdAgent at its
 * crowdIndex holds the live position, velocity and corridor; disabling gives up the second and
 * keeps the slot. setDestination plans at once and writes the path straight into the crowd agent.
 * update then prepares speeds and extends cut paths, lets the crowd move everyone, and reads back
 * position, arrival and facing. Planning and length measurement use shared scratch buffers, even
 * from const methods, so calls on one crowd must not overlap.
 */
#include "engine/nav/nav_crowd.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "DetourCommon.h"
#include "engine/core/log.h"
#include "engine/nav/detour_vec.h"
#include "engine/nav/nav_areas.h"

namespace eng {
namespace {

// The crowd's corridors hold 256 polygons; a longer path is followed in stretches.
constexpr int kMaxCorridorPolygons = 255;
// A truncated path is extended once this few polygons are left of it.
constexpr int kExtendPathAhead = 16;
// With no stopping distance the agent counts as arrived this close to its destination.
constexpr float kArrivalTolerance = 0.05f;
// Braking never asks for less than this, so the agent does reach its stopping point.
constexpr float kCreepSpeed = 0.25f;
// Below this speed the facing holds still rather than follow jitter.
constexpr float kTurnMinSpeed = 0.05f;
// A destination moved by at most this much slides the path's end along the mesh instead of
// planning again; after this much drift in total it is planned again anyway.
constexpr float kSlideDestination = 1.0f;
constexpr float kMaxSlideDrift = 4.0f;

// fmod keeps the sign of its input, so negative results are shifted up by a turn: -90 becomes 270
// and 725 becomes 5.
float wrap360(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// True while the crowd is still planning by itself. planPath sets the state to valid directly, so
// this arises when the crowd decides to replan a path.
bool pending(const dtCrowdAgent& ag) {
  return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Returned by reference for an unknown id, so it has to outlive the call.
const NavAgentParams kNoParams{};

// Cheap follow of a destination that creeps along (a chaser's moving target): the corridor's end
// slides over the mesh. False when the crowd must plan anew.
bool slideDestination(dtCrowdAgent& ag, const glm::vec3& destination, dtNavMeshQuery& query,
                      const dtQueryFilter& filter) {
  // A partial path ends at a substitute point, not at the destination, so there is no end worth
  // sliding.
  if (ag.targetState != DT_CROWDAGENT_TARGET_VALID || ag.partial) return false;
  if (glm::distance(toVec(ag.corridor.getTarget()), destination) > kSlideDestination) return false;
  if (!ag.corridor.moveTargetPosition(&destination.x, &query, &filter)) return false;
  // The slide stops at walls, so the end may fall short of the destination. By then the corridor
  // has already changed; a caller that gets false must plan again or reset the path.
  if (glm::distance(toVec(ag.corridor.getTarget()), destination) > 0.01f) return false;
  // The crowd's own record of the target has to follow the corridor's new end, or the two would
  // disagree.
  ag.targetRef = ag.corridor.getLastPoly();
  dtVcopy(ag.targetPos, ag.corridor.getTarget());
  return true;
}

}  // namespace

struct NavCrowd::Agent {
  bool used = false;
  // Raised each time the slot is handed out, so an id from an earlier owner no longer matches.
  std::uint32_t generation = 0;
  int crowdIndex = -1;  // -1 while disabled
  NavAgentParams params;
  glm::vec3 position{0.0f};
  float yaw = 0.0f;
  bool stopped = false;
  bool hasDestination = false;
  bool arrived = false;
  bool truncated = false;  // the corridor ends short of the destination only for its length
  glm::vec3 destination{0.0f};
  dtPolyRef destinationRef = 0;
  glm::vec3 plannedDestination{0.0f};  // destination at the last full plan
  // The maximum speed last given to the crowd. It can be below params.speed while the agent
  // brakes, and -1 means none was given yet.
  float appliedMaxSpeed = -1.0f;
  mutable float remaining = -1.0f;  // cached until the next step or path change; -1: stale
};

NavCrowd::NavCrowd(NavMesh& mesh, const NavCrowdSettings& settings)
    : mesh_(mesh), settings_(settings), crowd_(dtAllocCrowd()) {
  if (!mesh_.valid() ||
      !crowd_->init(settings_.maxAgents, settings_.maxAgentRadius, mesh_.detour())) {
    logError("nav: [crowd] needs a baked navigation mesh");
  }
  dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
  // Medium quality sampling: good enough for pedestrians, a fraction of the default's cost.
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 2;
  // Changed only after init, which fills these settings with defaults. Slot 0 is the one
  // applyParams selects for its agents.
  crowd_->setObstacleAvoidanceParams(0, &avoidance);
  // Filter 0 walks all areas and is the fallback of filterIndexFor, so it must stay first.
  filterMasks_.push_back(kNavAllAreas);
  configureFilter(*crowd_->getEditableFilter(0), kNavAllAreas);
  pathPolys_.resize(kMaxCorridorPolygons);
}

NavCrowd::~NavCrowd() {
  dtFreeCrowd(crowd_);
}

// Null for an empty id, a slot out of range, a removed agent or an older generation; the public
// methods rely on this to ignore stale ids.
NavCrowd::Agent* NavCrowd::find(NavAgentId id) {
  if (!id || id.slot >= agents_.size()) return nullptr;
  Agent& agent = agents_[id.slot];
  return agent.used && agent.generation == id.generation ? &agent : nullptr;
}

const NavCrowd::Agent* NavCrowd::find(NavAgentId id) const {
  return const_cast<NavCrowd*>(this)->find(id);
}

const dtCrowdAgent* NavCrowd::crowdAgent(const Agent& agent) const {
  return agent.crowdIndex >= 0 ? crowd_->getAgent(agent.crowdIndex) : nullptr;
}

// Position in filterMasks_ equals the number of the crowd's filter. Equal masks share one: the
// first new mask gets 1, the next 2, and a repeat of the first gets 1 again. Entries are not
// released when agents go, so the limit counts distinct masks over the crowd's lifetime.
int NavCrowd::filterIndexFor(std::uint32_t areaMask) {
  const auto found = std::find(filterMasks_.begin(), filterMasks_.end(), areaMask);
  if (found != filterMasks_.end()) return static_cast<int>(found - filterMasks_.begin());
  if (filterMasks_.size() >= static_cast<std::size_t>(DT_CROWD_MAX_QUERY_FILTER_TYPE)) {
    logWarning("nav: [crowd] more than 16 different area masks; agent walks all areas");
    return 0;
  }
  configureFilter(*crowd_->getEditableFilter(static_cast<int>(filterMasks_.size())), areaMask);
  filterMasks_.push_back(areaMask);
  return static_cast<int>(filterMasks_.size() - 1);
}

// Rebuilds the full parameter set, since the crowd replaces all of it at once. The speed is passed
// separately because braking and stopping lower it without touching the caller's params.
void NavCrowd::applyParams(Agent& agent, float maxSpeed) {
  if (agent.crowdIndex < 0) return;
  const NavAgentParams& p = agent.params;
  dtCrowdAgentParams params{};
  params.radius = p.radius;
  params.height = p.height;
  params.maxAcceleration = p.acceleration;
  params.maxSpeed = maxSpeed;
  params.collisionQueryRange = p.radius * 12.0f;
  params.pathOptimizationRange = p.radius * 30.0f;
  params.separationWeight = 2.0f;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  // A standing agent does not sample avoidance velocities (nothing to scale them by).
  if (p.avoidance && maxSpeed > 0.0f) {
    params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  }
  params.obstacleAvoidanceType = 0;
  params.queryFilterType = static_cast<unsigned char>(filterIndexFor(p.areaMask));
  crowd_->updateAgentParameters(agent.crowdIndex, &params);
  agent.appliedMaxSpeed = maxSpeed;
}

// Puts the agent into the crowd at the nearest mesh point that its area mask allows. On failure
// crowdIndex is left as it was, so callers clear it first.
bool NavCrowd::place(Agent& agent, glm::vec3 position) {
  const std::optional<NavPoint> point =
      mesh_.nearestPoint(position, settings_.placementRadius, agent.params.areaMask);
  if (!point) return false;
  dtCrowdAgentParams params{};
  params.radius = agent.params.radius;
  params.height = agent.params.height;
  // The crowd looks up the agent's first polygon through this filter, so it must be set before
  // addAgent; the remaining parameters need the new index and follow in applyParams.
  params.queryFilterType = static_cast<unsigned char>(filterIndexFor(agent.params.areaMask));
  const int index = crowd_->addAgent(&point->position.x, &params);
  // The crowd is full.
  if (index < 0) return false;
  agent.crowdIndex = index;
  agent.position = point->position;
  applyParams(agent, agent.params.speed);
  return true;
}

std::optional<NavAgentId> NavCrowd::addAgent(glm::vec3 position, const NavAgentParams& params) {
  auto slot = std::find_if(agents_.begin(), agents_.end(), [](const Agent& a) { return !a.used; });
  if (slot == agents_.end()) slot = agents_.insert(agents_.end(), Agent{});
  // Generation 0 is never handed out: a new slot starts at 1, and the largest 32-bit value is
  // followed by 1.
  const std::uint32_t generation = slot->generation + 1 == 0 ? 1 : slot->generation + 1;
  *slot = Agent{};
  slot->generation = generation;
  slot->params = params;
  // used is still false here, so a failed placement leaves the slot free for the next call.
  if (!mesh_.valid() || !place(*slot, position)) return std::nullopt;
  slot->used = true;
  return NavAgentId{static_cast<std::uint32_t>(slot - agents_.begin()), generation};
}

void NavCrowd::removeAgent(NavAgentId id) {
  Agent* agent = find(id);
  if (agent == nullptr) return;
  if (agent->crowdIndex >= 0) crowd_->removeAgent(agent->crowdIndex);
  agent->used = false;
  agent->crowdIndex = -1;
}

bool NavCrowd::contains(NavAgentId id) const {
  return find(id) != nullptr;
}

std::size_t NavCrowd::agentCount() const {
  return static_cast<std::size_t>(
      std::count_if(agents_.begin(), agents_.end(), [](const Agent& a) { return a.used; }));
}

const NavAgentParams& NavCrowd::params(NavAgentId id) const {
  const Agent* agent = find(id);
  return agent != nullptr ? agent->params : kNoParams;
}

void NavCrowd::setParams(NavAgentId id, const NavAgentParams& params) {
  Agent* agent = find(id);
  if (agent == nullptr) return;
  agent->params = params;
  // The cached distance is measured again on the next request.
  agent->remaining = -1.0f;
  // Sets the full speed even for a stopped or braking agent; prepareStep lowers it again before
  // the crowd next moves.
  applyParams(*agent, params.speed);
}

// Searches from the agent's current polygon and installs the result as its corridor, skipping the
// crowd's request queue. The agent must be enabled and destinationRef must belong to destination.
// Returns false, with the old corridor untouched, if the agent has no polygon or no path is found.
bool NavCrowd::planPath(Agent& agent) {
  dtCrowdAgent* ag = crowd_->getEditableAgent(agent.crowdIndex);
  const dtPolyRef start = ag->corridor.getFirstPoly();
  if (start == 0) return false;
  const dtQueryFilter* filter = crowd_->getFilter(ag->params.queryFilterType);
  const float* target = &agent.destination.x;
  int count = 0;
  mesh_.query()->findPath(start, agent.destinationRef, ag->npos, target, filter, pathPolys_.data(),
                          &count, kMaxCorridorPolygons);
  if (count == 0) return false;
  // The search returns its best attempt even when the goal is out of reach or the buffer fills up,
  // so only the last polygon tells whether the path is complete.
  const bool reached = pathPolys_[count - 1] == agent.destinationRef;
  float end[3] = {target[0], target[1], target[2]};
  // Like the crowd's own planner: an unreachable destination is replaced by the nearest point
  // of the path's last polygon.
  if (!reached) mesh_.query()->closestPointOnPoly(pathPolys_[count - 1], target, end, nullptr);
  ag->corridor.setCorridor(end, pathPolys_.data(), count);
  // The cached nearby walls belong to the old corridor and must be gathered anew.
  ag->boundary.reset();
  ag->partial = !reached;
  ag->targetRef = agent.destinationRef;
  dtVcopy(ag->targetPos, target);
  ag->targetPathqRef = DT_PATHQ_INVALID;
  ag->targetReplan = false;
  ag->targetReplanTime = 0.0f;
  ag->targetState = DT_CROWDAGENT_TARGET_VALID;
  // A full buffer means the path was cut for length and prepareStep will extend it; a shorter
  // incomplete path means the destination cannot be reached.
  agent.truncated = !reached && count == kMaxCorridorPolygons;
  agent.plannedDestination = agent.destination;
  return true;
}

// Snaps the goal to the mesh, then picks the cheapest way to follow it: keep the path, slide its
// end, or plan again. If no mesh point is near, the earlier destination stays in force; if
// planning fails, the agent is left without one.
bool NavCrowd::setDestination(NavAgentId id, glm::vec3 destination) {
  Agent* agent = find(id);
  if (agent == nullptr || agent->crowdIndex < 0) return false;
  const std::optional<NavPoint> point =
      mesh_.nearestPoint(destination, settings_.destinationRadius, agent->params.areaMask);
  if (!point) return false;
  dtCrowdAgent* ag = crowd_->getEditableAgent(agent->crowdIndex);
  if (agent->hasDestination && !pending(*ag) &&
      glm::distance(point->position, agent->destination) < 1e-3f) {
    return true;  // the same destination again: keep the path (and the arrival)
  }
  // Drift is measured from the last full plan, which sliding does not update. A target moving 0.5
  // per call in a straight line can slide eight times, up to 4.0, and the ninth call at 4.5 plans
  // again.
  const bool slide = agent->hasDestination && !agent->truncated &&
                     glm::distance(point->position, agent->plannedDestination) <= kMaxSlideDrift &&
                     slideDestination(*ag, point->position, *mesh_.query(),
                                      *crowd_->getFilter(ag->params.queryFilterType));
  agent->destination = point->position;
  agent->destinationRef = point->polygon;
  agent->arrived = false;
  agent->remaining = -1.0f;
  if (slide) return true;
  agent->hasDestination = planPath(*agent);
  // The old corridor leads elsewhere, possibly with its end already moved by a failed slide, so
  // the crowd must drop it.
  if (!agent->hasDestination) crowd_->resetMoveTarget(agent->crowdIndex);
  return agent->hasDestination;
}

void NavCrowd::resetPath(NavAgentId id) {
  Agent* agent = find(id);
  if (agent == nullptr) return;
  agent->hasDestination = agent->arrived = agent->truncated = false;
  agent->remaining = -1.0f;
  if (agent->crowdIndex >= 0) crowd_->resetMoveTarget(agent->crowdIndex);
}

bool NavCrowd::hasPath(NavAgentId id) const {
  const Agent* agent = find(id);
  return agent != nullptr && agent->hasDestination;
}

glm::vec3 NavCrowd::destination(NavAgentId id) const {
  const Agent* agent = find(id);
  return agent != nullptr && agent->hasDestination ? agent->destination : position(id);
}

// Length of the shortest route through the corridor, corner by corner, from the agent to the
// corridor's end. The agent must be enabled, as crowdAgent would otherwise return null.
float NavCrowd::corridorLength(const Agent& agent) const {
  const dtCrowdAgent* ag = crowdAgent(agent);
  const int count = ag->corridor.getPathCount();
  if (count == 0) return 0.0f;
  // Leaves room for the start, the end and one corner for each polygon, so the corner list is not
  // cut short.
  straightPath_.resize(static_cast<std::size_t>(count + 2) * 3);
  int corners = 0;
  mesh_.query()->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(), count,
                                  straightPath_.data(), nullptr, nullptr, &corners, count + 2);
  float length = 0.0f;
  glm::vec3 previous = toVec(ag->npos);
  for (int i = 0; i < corners; ++i) {
    const glm::vec3 corner = toVec(&straightPath_[static_cast<std::size_t>(i) * 3]);
    length += glm::distance(previous, corner);
    previous = corner;
  }
  // While the crowd replans, or for a path cut at the corridor's length, the rest is at least
  // the straight line from the corridor's end.
  if (pending(*ag) || agent.truncated) length += glm::distance(previous, agent.destination);
  return length;
}

float NavCrowd::remainingDistance(NavAgentId id) const {
  const Agent* agent = find(id);
  if (agent == nullptr || !agent->hasDestination || agent->arrived || agent->crowdIndex < 0)
    return 0.0f;
  // Measured at most once between steps or path changes, however often it is asked for.
  if (agent->remaining < 0.0f) agent->remaining = corridorLength(*agent);
  return agent->remaining;
}

bool NavCrowd::arrived(NavAgentId id) const {
  const Agent* agent = find(id);
  return agent != nullptr && agent->hasDestination && agent->arrived;
}

void NavCrowd::setStopped(NavAgentId id, bool stopped) {
  if (Agent* agent = find(id)) agent->stopped = stopped;
}

bool NavCrowd::isStopped(NavAgentId id) const {
  const Agent* agent = find(id);
  return agent != nullptr && agent->stopped;
}

bool NavCrowd::setEnabled(NavAgentId id, bool enabled) {
  Agent* agent = find(id);
  if (agent == nullptr) return false;
  // Already in the wanted state, which counts as success and keeps the current path.
  if (enabled == (agent->crowdIndex >= 0)) return true;
  if (!enabled) {
    // Read before the removal, as this is where a later enable will look for the mesh.
    agent->position = toVec(crowdAgent(*agent)->npos);
    crowd_->removeAgent(agent->crowdIndex);
    agent->crowdIndex = -1;
    agent->hasDestination = agent->arrived = agent->truncated = false;
    return true;
  }
  // Can fail if the crowd has filled up meanwhile; the agent then stays disabled. It comes back
  // without a destination.
  return place(*agent, agent->position);
}

bool NavCrowd::enabled(NavAgentId id) const {
  const Agent* agent = find(id);
  return agent != nullptr && agent->crowdIndex >= 0;
}

bool NavCrowd::warp(NavAgentId id, glm::vec3 position) {
  Agent* agent = find(id);
  if (agent == nullptr) return false;
  // Checked before anything is changed, so a target away from the mesh leaves the agent and its
  // path as they were.
  if (!mesh_.nearestPoint(position, settings_.placementRadius, agent->params.areaMask))
    return false;
  agent->hasDestination = agent->arrived = agent->truncated = false;
  agent->remaining = -1.0f;
  if (agent->crowdIndex < 0) {
    // Kept as given; it is moved onto the mesh when the agent is enabled.
    agent->position = position;
    return true;
  }
  crowd_->removeAgent(agent->crowdIndex);
  // Cleared first, so that a failed placement leaves the agent disabled and not pointing at a
  // crowd slot it has given up.
  agent->crowdIndex = -1;
  return place(*agent, position);
}

glm::vec3 NavCrowd::position(NavAgentId id) const {
  const Agent* agent = find(id);
  if (agent == nullptr) return glm::vec3(0.0f);
  const dtCrowdAgent* ag = crowdAgent(*agent);
  return ag != nullptr ? toVec(ag->npos) : agent->position;
}

glm::vec3 NavCrowd::velocity(NavAgentId id) const {
  const Agent* agent = find(id);
  const dtCrowdAgent* ag = agent != nullptr ? crowdAgent(*agent) : nullptr;
  return ag != nullptr ? toVec(ag->vel) : glm::vec3(0.0f);
}

float NavCrowd::yaw(NavAgentId id) const {
  const Agent* agent = find(id);
  return agent != nullptr ? agent->yaw : 0.0f;
}

void NavCrowd::setYaw(NavAgentId id, float degrees) {
  if (Agent* agent = find(id)) agent->yaw = wrap360(degrees);
}

// Runs before the crowd moves, so the speed chosen here applies to this step. Stopping works
// through a maximum speed of 0 and keeps the path, so the agent can go on later.
void NavCrowd::prepareStep(Agent& agent) {
  const dtCrowdAgent* ag = crowdAgent(agent);
  if (agent.hasDestination && agent.truncated && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
      ag->corridor.getPathCount() < kExtendPathAhead) {
    planPath(agent);
  }
  const NavAgentParams& p = agent.params;
  float maxSpeed = p.speed;
  if (agent.stopped || agent.arrived) {
    maxSpeed = 0.0f;
  } else if (agent.hasDestination && p.autoBraking && !agent.truncated && p.acceleration > 0.0f) {
    // Brake so as to come to rest at the stopping distance: v = sqrt(2 a d). The straight line
    // is never longer than the path, so the path is measured only once braking may start.
    const float brakingReach = p.speed * p.speed / (2.0f * p.acceleration) + p.stoppingDistance;
    // With speed 4, acceleration 8 and stopping distance 1, the reach is 16 / 16 + 1 = 2. Once the
    // path is down to 1.25, 0.25 is left to the stopping point and the limit becomes sqrt(2 * 8 *
    // 0.25) = 2.
    if (glm::distance(toVec(ag->npos), toVec(ag->corridor.getTarget())) <= brakingReach) {
      const float toStop = std::max(0.0f, corridorLength(agent) - p.stoppingDistance);
      // The lower bound is itself capped by p.speed, because clamp requires its bounds in order
      // even for an agent slower than the creep speed.
      maxSpeed = std::clamp(std::sqrt(2.0f * p.acceleration * toStop),
                            std::min(kCreepSpeed, p.speed), p.speed);
    }
  }
  if (maxSpeed != agent.appliedMaxSpeed) applyParams(agent, maxSpeed);
}

void NavCrowd::finishStep(Agent& agent, float dt) {
  const dtCrowdAgent* ag = crowdAgent(agent);
  agent.position = toVec(ag->npos);
  agent.remaining = -1.0f;
  // Arrival is kept once set, even if others push the agent away; a new destination, reset, warp
  // or disable clears it. A truncated path is left out because its end is only a stage on the way.
  if (agent.hasDestination && !agent.arrived && !agent.truncated &&
      ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
    const float tolerance = std::max(agent.params.stoppingDistance, kArrivalTolerance);
    // The straight distance is a cheap first test. The path length then rules out an agent that is
    // close to the end but separated from it by a wall. The corridor's end is used, so an
    // unreachable destination counts as reached at its nearest substitute.
    if (glm::distance(agent.position, toVec(ag->corridor.getTarget())) <= tolerance &&
        corridorLength(agent) <= tolerance) {
      agent.arrived = true;
    }
  }
  const glm::vec3 velocity = toVec(ag->vel);
  if (std::hypot(velocity.x, velocity.z) > kTurnMinSpeed) {
    const float target = glm::degrees(std::atan2(velocity.x, velocity.z));
    // Signed shortest turn: from yaw 350 to target 10 it is wrap360(-160) - 180 = 20, not -340.
    // The clamp then limits it to what angularSpeed allows in dt.
    const float delta = wrap360(target - agent.yaw + 180.0f) - 180.0f;
    const float step = agent.params.angularSpeed * dt;
    agent.yaw = wrap360(agent.yaw + std::clamp(delta, -step, step));
  }
}

void NavCrowd::update(float dt) {
  // Written as a negation so that a NaN time step is refused along with zero and negative ones.
  if (!(dt > 0.0f) || !mesh_.valid()) return;
  for (Agent& agent : agents_) {
    if (agent.used && agent.crowdIndex >= 0) prepareStep(agent);
  }
  // All agents are prepared before this call and finished after it, because the crowd moves them
  // together and each one avoids the others.
  crowd_->update(dt, nullptr);
  for (Agent& agent : agents_) {
    if (agent.used && agent.crowdIndex >= 0) finishStep(agent, dt);
  }
}

}  // namespace eng
