/*
 * Switches a civilian between calm and panic by its distance to the dinosaur, polled by a
 * repeating call. The two thresholds differ, so the state holds in the band between them. Entering
 * panic starts the voice, the running animation and the flight; each later check picks a new
 * flight point until the calm distance is reached. Audio source, animator and agent are all
 * optional, and a civilian lacking one skips that part.
 */
#include "ambient/civilian_panic.h"

#include "ambient/navi_mesh_manager.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_system.h"

void CivilianPanic::describe(eng::ClassInfo<CivilianPanic>& c) {
  c.name("CivilianPanic")
      .call("LookAround", &CivilianPanic::LookAround)
      .field("dinos", &CivilianPanic::dinos)
      .field("fearDistance", &CivilianPanic::fearDistance)
      .field("calmDistance", &CivilianPanic::calmDistance)
      .field("panicking", &CivilianPanic::panicking_);
}

void CivilianPanic::onFirstFrame() {
  if (!dinos) dinos = eng::findWithTag("Dinos");
  if (auto* agent = gameObject().getComponent<eng::NavMeshAgent>()) walkSpeed_ = agent->speed();
  // Delays the first check by a tenth-step of the period: sequence number 37 gives phase 0.7 and a
  // first check after about 0.12 s.
  const float phase = static_cast<float>(gameObject().sequence() % 10) / 10.0f;
  invokeRepeating("LookAround", kPeriod * phase, kPeriod);
}

void CivilianPanic::LookAround() {
  // The repeating call goes on while the civilian lies dead and hidden; one that a spawner has
  // stood up again after its death ("SecondHit") only stands there.
  if (!enabled() || !gameObject().activeInHierarchy() || !dinos) return;
  if (!gameObject().compareTag("People")) return;
  const float distance = glm::distance(dinos->transform().position(), transform().position());
  // With the default 22 and 45, a civilian at distance 30 stays calm if it was calm and keeps
  // fleeing if it was panicking. A single threshold would make it flicker at the border.
  if (!panicking_ && distance <= fearDistance) {
    panic();
  } else if (panicking_ && distance >= calmDistance) {
    calmDown();
  } else if (panicking_) {
    fleeOnFoot();
  }
}

void CivilianPanic::panic() {
  panicking_ = true;
  if (auto* voice = gameObject().getComponent<eng::AudioSource>()) voice->play();
  if (auto* gait = gameObject().getComponent<eng::Animator>()) gait->setInteger("Pace", 2);
  fleeOnFoot();
}

void CivilianPanic::calmDown() {
  panicking_ = false;
  if (auto* gait = gameObject().getComponent<eng::Animator>()) gait->setInteger("Pace", calmPace);
  // Only the speed is put back; the last flight destination stays set.
  if (auto* agent = gameObject().getComponent<eng::NavMeshAgent>()) agent->setSpeed(walkSpeed_);
}

// A wanderer runs to a point of its own areas straight away from the dinosaur.
void CivilianPanic::fleeOnFoot() {
  auto* agent = gameObject().getComponent<eng::NavMeshAgent>();
  if (!agent || !agent->enabled()) return;
  const eng::NavSystem* nav = eng::systemOf<eng::NavSystem>(gameObject().world());
  if (!nav) return;
  eng::vec3 away = transform().position() - dinos->transform().position();
  away.y = 0;
  // Closer than 0.01 units on the ground plane there is no usable direction, and normalising a
  // zero vector would give invalid numbers, so the civilian's own heading is used.
  if (glm::dot(away, away) < 1e-4f) away = transform().forward();
  const eng::vec3 target = transform().position() + glm::normalize(away) * kFleeDistance;
  const auto on = nav->mesh().samplePosition(target, 12, NaviMeshManager::kPedestrianAreas);
  // With no suitable point found, the agent keeps its current speed and destination until the next
  // check.
  if (!on) return;
  agent->setSpeed(kRunSpeed);
  agent->setDestination(*on);
}
