/*
 * Ties two aiming inputs to one pivot: a touch aim on the main camera and a sight created under
 * the pivot, which also gets a text line to write to.
 */
#include "content/camera/aiming_rigs.h"

#include "camera/camera_behaviour.h"
#include "camera/controller.h"
#include "camera/first_person_camera.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/ui/element.h"
#include "engine/ui/text.h"

namespace content {

void addAimingRigs(eng::World& world, eng::GameObject& pivot, eng::GameObject& mainCamera,
                   eng::GameObject& hudCanvas) {
  auto& touchAim = mainCamera.addComponent<CameraBehaviour>();
  // The pivot must already carry a Controller, as the lookup result is dereferenced unchecked;
  // buildings rigs in another order would break here.
  touchAim.controller = *pivot.getComponent<Controller>();
  touchAim.x = pivot.transform().localEulerAngles().y;  // aiming starts straight ahead

  // The sight's diagnostic line, kept for developers like the dinosaur's own, not drawn.
  eng::GameObject& line = eng::createObject(world, "Touchcount_txt", &hudCanvas.transform());
  eng::ui::element(line).setSize({300, 24});
  auto& text = line.addComponent<eng::ui::Text>();
  line.setActive(false);

  auto& sight =
      eng::createObject(world, "AimSight", &pivot.transform()).addComponent<FirstPersonCamera>();
  sight.MParent = pivot;
  sight.Touchcount_txt = text;
}

}  // namespace content
