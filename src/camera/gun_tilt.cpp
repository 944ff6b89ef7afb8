/*
 * Writes the same pitch into the first three guns as absolute local angles, so repeated calls
 * replace the tilt instead of adding to it.
 */
#include "camera/gun_tilt.h"

#include "dino/dino_controller.h"
#include "dino/dino_obj.h"
#include "engine/core/current_world.h"
#include "engine/core/math.h"
#include "engine/core/required.h"

namespace camera {

void tiltGuns(float pitch) {
  const auto& guns = DinoController::myScript->MainDino_player->MyCannon;
  for (std::size_t i = 0; i < 3; ++i) {
    const float roll = i == 1 ? 0.0f : 180.0f;
    eng::requireElement(guns, i, "MyCannon").transform().setLocalEulerAngles({pitch, 270, roll});
  }
}

}  // namespace camera
