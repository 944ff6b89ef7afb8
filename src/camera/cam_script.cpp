/*
 * Steps the view through the shown dinosaur's camera points, one per press. BtnClick() advances
 * the index, has pointFromFirst() turn that point into an offset from point 0, and hands the
 * offset to a tween in local space.
 */
#include "camera/cam_script.h"

#include "dino/dino_controller.h"
#include "dino/dino_obj.h"
#include "engine/core/current_world.h"
#include "engine/core/required.h"
#include "engine/tween/tweens.h"

namespace {

constexpr int kLastPoint = 3;
constexpr float kGlideTime = 1;

// The dinosaur travels along its local +X: turned a quarter right, that axis reads as forward.
eng::quat headingFrame(const eng::Transform& model) {
  return model.rotation() * eng::fromEuler({0, 90, 0});
}

}  // namespace

void CamScript::describe(eng::ClassInfo<CamScript>& c) {
  c.name("CamScript")
      .call("BtnClick", &CamScript::BtnClick)
      .field("Target", &CamScript::Target)
      .field("CamCount", &CamScript::CamCount);
}

eng::vec3 CamScript::pointFromFirst(int index) {
  const Dino_Obj& model = *DinoController::myScript->MainDino_player;
  const auto& points = model.CamPos;
  const eng::vec3 first = eng::requireElement(points, 0, "CamPos").transform().position();
  const eng::vec3 point =
      eng::requireElement(points, static_cast<std::size_t>(index), "CamPos").transform().position();
  // Undoing the model's rotation makes the offset independent of where the dinosaur faces: a point
  // 5 units ahead of point 0 comes out as (0, 0, 5).
  return glm::inverse(headingFrame(model.transform())) * (point - first);
}

void CamScript::BtnClick() {
  // Presses leave the count within 0..3, so this branch serves only a value set from elsewhere. At
  // 3 the increment gives 4, which wraps to 0.
  if (CamCount > kLastPoint) {
    CamCount = 1;
  } else {
    ++CamCount;
    if (CamCount > kLastPoint) CamCount = 0;
  }
  const eng::vec3 to = pointFromFirst(CamCount);
  eng::tween::moveTo(*Target, eng::tween::Options()
                                  .set("position", to)
                                  .set("islocal", true)
                                  .set("easetype", "linear")
                                  .set("time", kGlideTime));
  // The identity rotation is applied at once, while the position is still gliding.
  Target->transform().setLocalRotation(eng::quat(1, 0, 0, 0));
}
