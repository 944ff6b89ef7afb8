#pragma once
// Swings its object smoothly between two offsets of its start position (local space), on a
// sine of the time since the game started: boats bobbing at their moorings, a swinging sign.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

class pingPongMove : public eng::Behaviour {
 public:
  float speed = 1.5f;  // radians per second
  float frictionFactor = 0.999f;
  float factor = 1;  // amplitude: beyond 1 the swing dwells at each end
  eng::vec3 startPos{0};
  eng::vec3 endPos{0};
  bool isTriggerControled = false;

  static void describe(eng::ClassInfo<pingPongMove>& c);

  void onFirstFrame() override;
  void onFrame() override;

 private:
  eng::vec3 qStart{0};
  eng::vec3 qEnd{0};
};
