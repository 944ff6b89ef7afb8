/*
 * Turns OriginTransform by the camera stick each frame, scaled by frame time so the speed does not
 * depend on the frame rate.
 */
#include "camera/my_first_person_camera.h"

#include "engine/core/current_world.h"
#include "engine/input/input.h"

void MyFirstPersonCamera::describe(eng::ClassInfo<MyFirstPersonCamera>& c) {
  c.name("MyFirstPersonCamera")
      .field("OriginTransform", &MyFirstPersonCamera::OriginTransform)
      .field("RotationSpeed", &MyFirstPersonCamera::RotationSpeed);
}

void MyFirstPersonCamera::onFrame() {
  const eng::Input& in = eng::input();
  const float dt = eng::time().delta();
  // Full tilt over a 0.02 s frame gives 15 * 0.02 = 0.3 degrees.
  OriginTransform->rotate({-RotationSpeed * in.stickAxis("CameraY") * dt,
                           RotationSpeed * in.stickAxis("CameraX") * dt, 0},
                          eng::Space::Self);
}
