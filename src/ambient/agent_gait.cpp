/*
 * Polls the agent's speed on a repeating timer and passes it to the Animator as a pace number.
 */
#include "ambient/agent_gait.h"

#include "engine/anim/animator.h"
#include "engine/core/components.h"
#include "engine/nav/nav_mesh_agent.h"

void AgentGait::describe(eng::ClassInfo<AgentGait>& c) {
  c.name("AgentGait").call("FollowAgent", &AgentGait::FollowAgent);
}

int AgentGait::paceFor(float speed) {
  // The limits belong to the faster pace: exactly 0.3 gives 1 and exactly 3.0 gives 2.
  return speed < kMoving ? 0 : speed < kRunning ? 1 : 2;
}

void AgentGait::onFirstFrame() {
  // Spreads the walkers over six start times; sequence 4 first checks after about 0.067 s.
  const float phase = static_cast<float>(gameObject().sequence() % 6) / 6.0f;
  invokeRepeating("FollowAgent", kPeriod * phase, kPeriod);
}

void AgentGait::FollowAgent() {
  if (!enabled() || !gameObject().activeInHierarchy()) return;
  auto* agent = gameObject().getComponent<eng::NavMeshAgent>();
  auto* gait = gameObject().getComponent<eng::Animator>();
  if (!agent || !gait || !agent->enabled()) return;
  gait->setInteger("Pace", paceFor(glm::length(agent->velocity())));
}
