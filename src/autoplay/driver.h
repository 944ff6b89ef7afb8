#pragma once
// Walks the dinosaur where the pilot wants it, as a thumb on the controls would: forward with a
// steer, a turn on the spot when the goal is well off to the side, and a back-off when it has
// walked into something and not moved.
//
// City controls (the movement stick): pushing up walks (to 0.7) or runs; sideways turns at up
// to 60 degrees a second while walking, and pushes a run as well past 0.35; a dinosaur that
// was last pulled back turns on the spot instead. Forest controls (the arrow keys): up runs
// (at a walk and a run's pace together), down backs up, left and right turn at 40 degrees a
// second, also standing.

#include "autoplay/player_view.h"

namespace autoplay {

class Hands;

enum class Controls { CityStick, ForestKeys };

class Driver {
 public:
  explicit Driver(Controls controls) : controls_(controls) {}

  // One decision toward `point` at `pace` (0..1: 0.5 walks, 1 runs).
  void toward(const Pose& me, eng::vec2 point, float pace, Hands& hands, double now);
  // Turns on the spot to face `point`; true once it does (within `within` degrees).
  bool face(const Pose& me, eng::vec2 point, Hands& hands, float within = 8);
  void stop(Hands& hands);
  // Backing off after running into something: the pilot lets the driver be.
  bool escaping(double now) const { return now < escapeUntil_; }

 private:
  void forward(float pace, float turn, Hands& hands);
  void spin(float turn, Hands& hands);
  void hold(float vertical, float horizontal, Hands& hands);
  // True when the last few seconds of walking got nowhere.
  bool stuck(const Pose& me, double now, bool walking);
  void backOff(Hands& hands, double now);

  Controls controls_;
  bool standingTurn_ = false;  // city: last pulled back, so sideways turns on the spot
  bool spinning_ = false;
  float spinSide_ = 0;  // a turn on the spot keeps its side: a goal right behind flickers
  eng::vec3 lastAt_{0};
  double lastCheck_ = -1;
  double escapeFrom_ = -1;
  double escapeUntil_ = -1;
  int escapes_ = 0;  // alternates the side it turns away to
};

}  // namespace autoplay
