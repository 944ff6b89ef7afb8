#pragma once
// Touch-drag aiming: a finger dragged over the screen turns the aiming rig (`controller`) about
// the vertical axis and tilts the dinosaur's guns, yaw 2.7 degrees per pixel across and pitch 0.9
// degrees per pixel down, the pitch held within -10..20. The finger on the movement stick does
// not aim when another is down; a lone finger on a camera-control stick or on the fire control
// (the joystick's Isdraging) does not aim at all. A touch that ends resets fingerIdJoystick.
//
// The rig turns in its parent's frame, so a rig riding on the dinosaur aims relative to where the
// dinosaur faces.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class Controller;

class CameraBehaviour : public eng::Behaviour {
 public:
  eng::Ref<Controller> controller;
  float x = 0;  // accumulated yaw, degrees
  float y = 0;  // accumulated pitch, degrees
  float xSpeed = 120;
  float ySpeed = 120;
  float yMinLimit = -10;
  float yMaxLimit = 20;
  float distance = 3;  // a factor of the yaw gain
  int fingeridvalue = 0;

  static void describe(eng::ClassInfo<CameraBehaviour>& c);

  void onFrame() override;
  void Rotatearound(float _Multiperval);
  void Touchvalues(float _val);
};
