#pragma once
// Keeps a walker's state machine in step with its navigation agent: "Pace" 0 while it stands,
// 1 while it walks and 2 while it runs. Checked a few times a second.

#include "engine/core/behaviour.h"

class AgentGait : public eng::Behaviour {
 public:
  static constexpr float kPeriod = 0.1f;
  static constexpr float kMoving = 0.3f;  // units per second
  static constexpr float kRunning = 3.0f;

  static void describe(eng::ClassInfo<AgentGait>& c);

  void onFirstFrame() override;
  void FollowAgent();

  static int paceFor(float speed);
};
