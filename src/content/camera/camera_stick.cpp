#include "content/camera/camera_stick.h"

#include "engine/core/world.h"
#include "engine/input/joystick.h"
#include "engine/ui/element.h"

namespace content {

eng::Joystick& buildCameraStick(eng::World& world, eng::GameObject& hudCanvas) {
  eng::GameObject& stick = world.createObject("CameraJoystick", &hudCanvas.transform());
  eng::ui::Element& element = eng::ui::element(stick);
  element.setAnchor({1, 0});
  element.setPivot({1, 0});
  element.setSize({190, 190});
  element.setAnchoredPosition({-30, 30});
  auto& joystick = stick.addComponent<eng::Joystick>();
  joystick.horizontalAxis = "CameraX";
  joystick.verticalAxis = "CameraY";
  joystick.isCameraControl = true;
  return joystick;
}

}  // namespace content
