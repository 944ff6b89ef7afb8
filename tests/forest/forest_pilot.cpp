/*
 * Plays a forest level on its own, with the clicks and keys a player would use. Called frame by
 * frame, readInput closes the briefing, then steers at intervals towards the nearest target still
 * needed, and lets go once the level is complete. When a run makes no headway, unstick takes the
 * keys over from steer for a while. Every input is recorded with its time as it is sent, so script
 * returns the whole run as a JSON list.
 */
#include "forest_pilot.h"

#include <cmath>
#include <cstdio>

#include "ambient/roam_anim1.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "forest/dino_collider_f.h"
#include "forest/dino_ctrl_f.h"
#include "forest/forest_task_script.h"

namespace forest::test {

namespace {

constexpr double kBriefingRead = 1.0;  // seconds before the briefing is closed
constexpr float kAimedWithin = 6;      // degrees: no key needed closer than this
// A target this close and this far round would only be circled at a run: turn on the spot.
constexpr float kCloseBy = 40;
// Degrees off the heading.
constexpr float kFarRound = 15;
// The up arrow moves the dinosaur about 20 units a second, so less than 3 means something blocks
// it.
constexpr float kStuckWithin = 3;  // units covered in a second at a run, at least
// At 5 units and 40 degrees a second this is about 7.5 units back and 60 degrees round.
constexpr double kBackOff = 1.5;   // seconds of backing off turning

// The nearest thing the level still needs, or nullptr.
eng::GameObject* nearestNeeded(eng::World& world, eng::vec3 from) {
  const ForestTaskScript& task = *ForestTaskScript::myScript;
  DinoCollider_F& kills = *DinoCollider_F::myScript;
  eng::GameObject* best = nullptr;
  float bestDistance = 1e9f;
  for (const Kind kind : kKinds) {
    // A kind already met is left out, so the pilot does not chase animals that no longer advance
    // the level.
    if (kills.killCount(kind) >= task.required(kind)) continue;
    for (eng::GameObject* candidate : eng::findAllWithTag(world, std::string(kindTag(kind)))) {
      const auto* animal = candidate->getComponent<RoamAnim1>();
      // Trees have no RoamAnim1 and pass; a dead animal may still carry its tag.
      if (animal && animal->Is_Died) continue;
      const float distance = glm::distance(candidate->transform().position(), from);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = candidate;
      }
    }
  }
  return best;
}

// Signed degrees from the dinosaur's heading to `target`, positive to its left.
float bearing(const eng::Transform& dino, eng::vec3 target) {
  eng::vec3 to = target - dino.position();
  // The model faces along its local X axis, hence right() and not forward(). Heights are dropped
  // so that slopes do not affect the angle. Heading (1, 0, 0) with the target 10 units along +Z
  // gives a cross of 10 and a dot of 0: 90 degrees, to the left.
  eng::vec3 heading = dino.right();
  to.y = heading.y = 0;
  const float cross = heading.x * to.z - heading.z * to.x;
  return glm::degrees(std::atan2(cross, glm::dot(heading, to)));
}

}  // namespace

void ForestPilot::readInput(eng::World& world) {
  const double now = eng::timeOf(world).unscaledTime();
  ++frames_;
  if (!started_) {
    // The small tolerance keeps summed frame times that land just under the second from costing an
    // extra frame.
    if (now < kBriefingRead - 1e-6) return;
    record(now, "\"click\": \"MissionContinue\"");
    actions_.click(world, "MissionContinue");
    started_ = true;
    return;
  }
  if (!DinoCollider_F::myScript || DinoCollider_F::myScript->Is_LeveComplete) {
    letGo(now);
    return;
  }
  if (frames_ % 6 == 0) steer(world, now);
}

// Returns true while it holds the keys, and steer must then press nothing.
bool ForestPilot::unstick(double now, eng::vec3 at) {
  if (now < backingUntil_) return true;
  if (backingUntil_ > 0) {  // done backing off
    key(now, "down", false);
    key(now, "right", false);
    backingUntil_ = -1;
    turning_.clear();
    lastCheck_ = at;
    lastCheckAt_ = now;
    return false;
  }
  if (now - lastCheckAt_ < 1) return false;
  // Turning on the spot covers no ground either, so only a run counts as stuck.
  const bool stuck = running_ && glm::distance(at, lastCheck_) < kStuckWithin;
  lastCheck_ = at;
  lastCheckAt_ = now;
  if (!stuck) return false;
  // Releasing comes first: if the pilot was already turning right, a later release would lift the
  // key pressed for backing off.
  letGo(now);
  key(now, "down", true);
  key(now, "right", true);
  backingUntil_ = now + kBackOff;
  return true;
}

void ForestPilot::steer(eng::World& world, double now) {
  const eng::Transform& dino = DinoCtrl_F::myScript->transform();
  if (unstick(now, dino.position())) return;
  const eng::GameObject* target = nearestNeeded(world, dino.position());
  if (!target) return;
  const eng::vec3 at = target->transform().position();
  const float degrees = bearing(dino, at);
  std::string wanted;
  if (degrees > kAimedWithin) wanted = "left";
  if (degrees < -kAimedWithin) wanted = "right";
  // Running at 20 units a second while turning 40 degrees traces a circle of about 29 units
  // radius. A target 30 units away at 90 degrees is therefore faced first; at 60 units the pilot
  // runs and turns together.
  const bool run = std::abs(degrees) < kFarRound || glm::distance(at, dino.position()) > kCloseBy;
  if (run != running_) {
    key(now, "up", run);
    running_ = run;
  }
  if (wanted == turning_) return;
  // The old key goes up before the new one goes down, so left and right are not held together.
  if (!turning_.empty()) key(now, turning_, false);
  if (!wanted.empty()) key(now, wanted, true);
  turning_ = wanted;
}

// Calling this again with nothing held records nothing, so it can run each frame after completion.
void ForestPilot::letGo(double now) {
  if (!turning_.empty()) key(now, turning_, false);
  turning_.clear();
  if (running_) key(now, "up", false);
  running_ = false;
}

// The action is a ready-made JSON member; a line longer than the buffer would be cut off.
void ForestPilot::record(double at, const std::string& action) {
  char line[160];
  std::snprintf(line, sizeof line, "{\"at\": %.4f, %s}", at, action.c_str());
  events_.emplace_back(line);
}

void ForestPilot::key(double at, const std::string& name, bool down) {
  record(at, std::string(down ? "\"key_down\"" : "\"key_up\"") + ": \"" + name + "\"");
  actions_.key(name, down);
}

std::string ForestPilot::script() const {
  std::string json = "[\n";
  for (std::size_t i = 0; i < events_.size(); ++i) {
    // No comma after the last event, as JSON requires.
    json += "  " + events_[i] + (i + 1 < events_.size() ? ",\n" : "\n");
  }
  return json + "]\n";
}

}  // namespace forest::test
