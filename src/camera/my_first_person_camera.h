#pragma once
// The camera stick turns an origin rig directly, every frame: its vertical axis tilts the rig
// about its own x axis, its horizontal axis turns it about its own vertical axis, 15 degrees a
// second at full tilt.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

class MyFirstPersonCamera : public eng::Behaviour {
 public:
  eng::Ref<eng::Transform> OriginTransform;

  static void describe(eng::ClassInfo<MyFirstPersonCamera>& c);

  void onFrame() override;

 private:
  float RotationSpeed = 15;
};
