#include "content/camera/follow_rig.h"

#include <algorithm>

#include "camera/cam_script.h"
#include "camera/camera_smooth_follow_with_rotation.h"
#include "camera/controller.h"
#include "camera/follow_lens.h"
#include "camera/smoooth_camera.h"
#include "content/dinos/dino_kinds.h"
#include "dino/dino_controller.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/camera.h"
#include "engine/settings/current_prefs.h"
#include "state/my_gameprefs.h"

namespace content {

namespace {

constexpr float kFarPlane = 700;
constexpr float kAhead = 90;  // the pivot's yaw on the dinosaur: its +Z along the +X it walks

constexpr float kDefaultLookHeight = 6;

// The height of the look point of the model the level will show, standing: the stored
// selection's, or the first model's.
float lookHeightOf(const eng::GameObject& dinosaur) {
  const eng::Transform* look = nullptr;
  for (const eng::Transform* model : dinosaur.transform().children()) {
    if ((look = model->find("CamLookAt"))) break;
  }
  if (const auto* controller = dinosaur.getComponent<DinoController>()) {
    const int chosen = eng::prefs().getInt(MyGameprefs::SelectedDino);
    const auto index = static_cast<std::size_t>(std::clamp(chosen, 0, kDinoCount - 1));
    if (index < controller->MyDino.size()) {
      if (const eng::Transform* chosenLook =
              controller->MyDino[index]->transform().find("CamLookAt")) {
        look = chosenLook;
      }
    }
  }
  return look ? look->position().y : kDefaultLookHeight;
}

}  // namespace

FollowRig buildFollowRig(eng::World& world) {
  FollowRig made;
  made.rig = &eng::createObject(world, "CameraRig");
  made.rig->transform().setPosition({-55, 10, 0});
  made.rig->transform().setEulerAngles({15, 90, 0});
  made.view = &eng::createObject(world, "CameraView", &made.rig->transform());
  made.camera = &eng::createObject(world, "Main Camera", &made.view->transform());
  made.camera->setTag("MainCamera");
  made.camera->addComponent<eng::Camera>().setFarClipPlane(kFarPlane);
  return made;
}

eng::GameObject& wireFollowRig(eng::World& world, const FollowRig& rig, eng::GameObject& dinosaur) {
  // The aiming pivot faces where the dinosaur walks (its +X); the followed point rides on it over
  // the shown model's look point at its standing height, so a jump does not bob the view.
  eng::GameObject& aim = eng::createObject(world, "DinoAim", &dinosaur.transform());
  aim.transform().setLocalEulerAngles({0, kAhead, 0});
  aim.addComponent<Controller>();
  eng::GameObject& followed = eng::createObject(world, "FreeHandView", &aim.transform());
  followed.addComponent<SmooothCamera>().Myheight = lookHeightOf(dinosaur);

  auto& follow = rig.rig->addComponent<CameraSmoothFollowWithRotation>();
  follow._tFreeHandView = followed.transform();
  rig.rig->addComponent<CamScript>().Target = *rig.view;

  auto& lens = rig.camera->addComponent<FollowLens>();
  lens.Rig = follow;
  // The body box of the dinosaur's collider child: the shape the buildings must not hide.
  for (const eng::Transform* part : dinosaur.transform().children()) {
    if (auto* body = part->gameObject().getComponent<eng::BoxCollider>()) {
      lens.Body = *body;
      break;
    }
  }
  return aim;
}

}  // namespace content
