#pragma once
// A civilian who paces a street: forward for 30 s, then back for 10 s, over and over, at 2
// units a second along its own axis. Each turn back negates its yaw and the next forward leg
// keeps it, so the heading alternates between y and -y from one cycle to the next. The contact
// handler switches it off at a kill. Beyond the camera's far plane it steps every few frames,
// by the time gathered since, and settles up before each turn, so it is where it would be.

#include "engine/core/behaviour.h"

class PeopleRunning : public eng::Behaviour {
 public:
  static constexpr float kWalkSpeed = 2;
  static constexpr float kForwardSeconds = 30;
  static constexpr float kBackSeconds = 10;
  static constexpr int kFarFrames = 8;

  bool Is_MoveFront = false;
  bool Is_MoveBack = false;

  static void describe(eng::ClassInfo<PeopleRunning>& c);

  void onFirstFrame() override;
  void onFrame() override;

  void ONForward();
  void ONBack();

 private:
  void walk(float seconds);

  float pending_ = 0;  // walking time not yet stepped, while far away
  int farFrames_ = 0;
};
