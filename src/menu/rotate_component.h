#pragma once
// Turns its object about its own axes: xx, yy, zz degrees per second times speed. The angle per
// frame is fixed from the first frame's duration, so a steady frame rate gives a steady spin.

#include "engine/core/behaviour.h"

class rotateComponent : public eng::Behaviour {
 public:
  float xx = 0;
  float yy = 0;
  float zz = 0;
  float speed = 1;

  static void describe(eng::ClassInfo<rotateComponent>& c);

  void onFirstFrame() override;
  void onFrame() override;
};
