/*
 * Creates the stick under the HUD canvas, takes its place from the shared layout and names its
 * axes; the caller gets a reference to the component on that new object.
 */
#include "content/camera/camera_stick.h"

#include "content/hud/hud_layout.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/input/joystick.h"
#include "engine/ui/element.h"

namespace content {

eng::Joystick& buildCameraStick(eng::World& world, eng::GameObject& hudCanvas) {
  eng::GameObject& stick = eng::createObject(world, "CameraJoystick", &hudCanvas.transform());
  hud::place(eng::ui::element(stick), hud::kCameraStick);
  auto& joystick = stick.addComponent<eng::Joystick>();
  joystick.horizontalAxis = "CameraX";
  joystick.verticalAxis = "CameraY";
  joystick.isCameraControl = true;
  return joystick;
}

}  // namespace content
