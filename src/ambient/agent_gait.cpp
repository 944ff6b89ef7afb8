#include "ambient/agent_gait.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"

void AgentGait::describe(eng::ClassInfo<AgentGait>& c) {
  c.name("AgentGait");
}

int AgentGait::paceFor(float speed) {
  return speed < kMoving ? 0 : speed < kRunning ? 1 : 2;
}

void AgentGait::onFirstFrame() {
  phase_ = static_cast<int>(gameObject().sequence() % kFramesPerCheck);
}

void AgentGait::onFrame() {
  if (++phase_ < kFramesPerCheck) return;
  phase_ = 0;
  auto* agent = gameObject().getComponent<eng::NavMeshAgent>();
  auto* gait = gameObject().getComponent<eng::Animator>();
  if (!agent || !gait || !agent->enabled()) return;
  gait->setInteger("Pace", paceFor(glm::length(agent->velocity())));
}
