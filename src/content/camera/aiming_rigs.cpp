#include "content/camera/aiming_rigs.h"

#include "camera/camera_behaviour.h"
#include "camera/controller.h"
#include "camera/first_person_camera.h"
#include "engine/core/world.h"
#include "engine/ui/element.h"
#include "engine/ui/text.h"

namespace content {

namespace {

constexpr float kAhead = 90;  // the pivot's yaw on the dinosaur: its +Z along the +X it walks

}  // namespace

void addAimingRigs(eng::World& world, eng::GameObject& dinosaur, eng::GameObject& mainCamera,
                   eng::GameObject& hudCanvas) {
  eng::GameObject& pivot = world.createObject("DinoAim", &dinosaur.transform());
  pivot.transform().setLocalEulerAngles({0, kAhead, 0});
  auto& controller = pivot.addComponent<Controller>();

  auto& touchAim = mainCamera.addComponent<CameraBehaviour>();
  touchAim.controller = controller;
  touchAim.x = kAhead;

  // The sight's diagnostic line, kept for developers like the dinosaur's own, not drawn.
  eng::GameObject& line = world.createObject("Touchcount_txt", &hudCanvas.transform());
  eng::ui::element(line).setSize({300, 24});
  auto& text = line.addComponent<eng::ui::Text>();
  line.setActive(false);

  auto& sight =
      world.createObject("AimSight", &pivot.transform()).addComponent<FirstPersonCamera>();
  sight.MParent = pivot;
  sight.Touchcount_txt = text;
}

}  // namespace content
