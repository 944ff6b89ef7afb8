#pragma once
// The level's countdown and outcome latch. The failure flag is here with the published instance
// (the dinosaur and the opponents stop while it is set); the countdown, the outcome check and the
// timer display are added with the level flow.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class GameTimerHandler : public eng::Behaviour {
 public:
  // The level has failed (time up, death or a retry).
  bool Is_LevelFail = false;

  static inline eng::Ref<GameTimerHandler> myScript;

  static void describe(eng::ClassInfo<GameTimerHandler>& c);

  void onCreate();
};
