/*
 * Casts a ray from the main camera through each accepted touch and reports what it hits. A lone
 * touch is accepted whatever its id, while among several only id 0 passes. Touches are handled in
 * order, so a later hit overwrites the text and marker of an earlier one.
 */
#include "camera/touch_test.h"

#include "dino/short_number.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/camera.h"
#include "engine/ui/text.h"

namespace {

constexpr float kReach = 2000;

}  // namespace

void TouchTest::describe(eng::ClassInfo<TouchTest>& c) {
  c.name("TouchTest").field("aa", &TouchTest::aa).field("fingerId", &TouchTest::fingerId);
}

void TouchTest::onFrame() {
  const eng::Input& in = eng::input();
  const int count = in.touchCount();
  for (int i = 0; i < count; ++i) {
    // A copy, so giving it another id below does not alter the input's own record.
    eng::Touch touch = in.touch(i);
    if (touch.ended() && touch.fingerId == 0 && count == 2) {
      touch = in.touch(1);
      touch.fingerId = 0;
    }
    if (count != 1 && touch.fingerId != 0) continue;
    eng::Camera* camera = eng::mainCamera();
    if (!camera) continue;
    const eng::Ray ray = camera->screenPointToRay(touch.position);
    const auto hit = eng::raycast(ray.origin, ray.direction, kReach);
    if (!hit) continue;
    M2Txt->setText(std::to_string(count) + " :: " + std::to_string(touch.fingerId) +
                   " ::: " + dino::shortNumber(touch.pressure));
    eng::logInfo("User tapped on game object " + hit->object->name());
    // Only x and y follow the hit; the depth is fixed.
    aa->transform().setPosition({hit->point.x, hit->point.y, kMarkerDepth});
  }
}
