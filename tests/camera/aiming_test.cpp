// Aiming with a second finger and with the camera stick, the sticks' shared flags, the origin
// turn and the smoothed mouse look.

#include <cmath>

#include "camera/camera_behaviour.h"
#include "camera/controller.h"
#include "camera/first_person_camera.h"
#include "camera/my_first_person_camera.h"
#include "camera/smooth_mouse_look.h"
#include "camera_scene.h"
#include "dino/dino_controller.h"
#include "dino/dino_obj.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/scene/camera.h"
#include "engine/ui/text.h"
#include "opponents/dino_aim_point.h"

namespace cam::test {
namespace {

using eng::Joystick;
using eng::TouchPhase;

// The dinosaur with its aiming rig, a movement stick on the left and the camera stick on the
// right (both camera-control sticks, as in the city), on an 1280 x 800 screen.
class Aiming : public CameraScene {
 protected:
  void SetUp() override {
    CameraScene::SetUp();
    dinosaur();
    eng::GameObject& aim = eng::createObject(*world, "DinoAim", &root->transform());
    rig = &aim.addComponent<Controller>();
    moveStick = &stickAt("MoveJoystick", {180, 180}, "Horizontal", "Vertical");
    cameraStick = &stickAt("CameraJoystick", {1100, 180}, "CameraX", "CameraY");
    label = &eng::createObject(*world, "Touchcount_txt").addComponent<eng::ui::Text>();
  }
  Joystick& stickAt(const char* name, eng::vec2 centre, const char* h, const char* v) {
    auto& stick = eng::createObject(*world, name).addComponent<Joystick>();
    stick.centre = centre;
    stick.horizontalAxis = h;
    stick.verticalAxis = v;
    stick.isCameraControl = true;
    return stick;
  }
  CameraBehaviour& touchAim() {
    auto& aiming = eng::createObject(*world, "AimCamera").addComponent<CameraBehaviour>();
    aiming.controller = *rig;
    return aiming;
  }
  FirstPersonCamera& stickAim() {
    auto& sight =
        eng::createObject(*world, "AimSight", &rig->transform()).addComponent<FirstPersonCamera>();
    sight.MParent = rig->gameObject();
    sight.Touchcount_txt = *label;
    return sight;
  }
  void finger(int id, TouchPhase phase, eng::vec2 at) { input->injectTouch(id, phase, at); }
  float gunPitch(std::size_t gun) const {
    return DinoController::myScript->MainDino_player->MyCannon[gun]
        ->transform()
        .localEulerAngles()
        .x;
  }
  float rigYaw() const { return rig->transform().localEulerAngles().y; }

  Controller* rig = nullptr;
  Joystick* moveStick = nullptr;
  Joystick* cameraStick = nullptr;
  eng::ui::Text* label = nullptr;
};

TEST_F(Aiming, SharedFlagsFollowPressDragReleaseAndAnEndingTouch) {
  touchAim();
  struct Step {
    const char* what;
    int finger;
    TouchPhase phase;
    eng::vec2 at;
    bool pointerMove, dragging;
    int fingerId;
  };
  const Step steps[] = {
      {"finger 3 presses the camera stick", 3, TouchPhase::Began, {1100, 180}, true, false, 3},
      {"finger 5 lands elsewhere", 5, TouchPhase::Began, {640, 400}, true, false, 3},
      {"finger 3 drags: the last touch in the list",
       3,
       TouchPhase::Moved,
       {1130, 200},
       true,
       true,
       5},
      {"finger 3 lifts: released", 3, TouchPhase::Ended, {1130, 200}, false, false, 0},
      {"finger 7 presses the movement stick", 7, TouchPhase::Began, {180, 180}, false, false, 7},
      {"finger 5 lifts, an ending touch", 5, TouchPhase::Ended, {640, 400}, false, false, 0},
  };
  EXPECT_EQ(Joystick::fingerIdJoystick, -1);
  for (const Step& s : steps) {
    finger(s.finger, s.phase, s.at);
    frames(1);
    EXPECT_EQ(Joystick::PointerMove, s.pointerMove) << s.what;
    EXPECT_EQ(Joystick::Isdraging, s.dragging) << s.what;
    EXPECT_EQ(Joystick::fingerIdJoystick, s.fingerId) << s.what;
  }
}

TEST_F(Aiming, ALoneFingerOnACameraControlStickDoesNotAim) {
  CameraBehaviour& aiming = touchAim();
  finger(0, TouchPhase::Began, {180, 180});
  frames(1);
  for (int i = 1; i <= 5; ++i) {
    finger(0, TouchPhase::Moved, {180.0f + 10 * static_cast<float>(i), 180});
    frames(1);
  }
  EXPECT_EQ(aiming.x, 0.0f);
  EXPECT_EQ(aiming.y, 0.0f);
}

TEST_F(Aiming, TheSecondFingerAimsOncePerTouchAndThePitchStaysWithinItsLimits) {
  CameraBehaviour& aiming = touchAim();
  finger(0, TouchPhase::Began, {180, 180});  // walking with the movement stick
  frames(1);
  finger(1, TouchPhase::Began, {640, 400});
  frames(1);
  finger(1, TouchPhase::Moved, {650, 400});  // ten pixels right: 2.7 degrees a pixel
  frames(1);
  EXPECT_NEAR(aiming.x, 27, 1e-3f);
  EXPECT_GT(rigYaw(), 0.5f);  // the rig starts turning toward it
  // From now on the aiming finger is known, so each of the two touches adds its share.
  finger(1, TouchPhase::Moved, {660, 400});
  frames(1);
  EXPECT_NEAR(aiming.x, 27 + 2 * 27, 1e-3f);
  finger(1, TouchPhase::Moved, {660, 390});  // down: the guns tilt down, 0.9 a pixel per touch
  frames(1);
  EXPECT_NEAR(aiming.y, 18, 1e-3f);
  EXPECT_NEAR(gunPitch(0), 18, 1e-3f);
  for (const float to : {300.0f, 700.0f}) {  // far down, then far up
    finger(1, TouchPhase::Moved, {650, to});
    frames(1);
    EXPECT_GE(aiming.y, -10.0f);
    EXPECT_LE(aiming.y, 20.0f);
    for (std::size_t gun = 0; gun < 3; ++gun) {
      const float tilt = gunPitch(gun) > 180 ? gunPitch(gun) - 360 : gunPitch(gun);
      EXPECT_GE(tilt, -10.001f) << gun;
      EXPECT_LE(tilt, 20.001f) << gun;
    }
  }
  EXPECT_NEAR(gunPitch(1), 350, 1e-3f);  // -10 reads back as 350
}

TEST_F(Aiming, TheCameraStickTiltsTheGunsWithinItsRangeAndKeepsTheLastTilt) {
  FirstPersonCamera& sight = stickAim();
  struct Case {
    float cameraY;
    float tilt;
  };
  // Full up tilts the guns up 25 degrees, full down 15 down, the middle 5 up.
  for (const Case c : {Case{1, -25}, Case{-1, 15}, Case{0.5f, -15}, Case{0, -5}}) {
    finger(0, TouchPhase::Began, {1100, 180 + 110 * c.cameraY});
    frames(2);
    EXPECT_NEAR(sight.pitchStored(), c.tilt, 1e-3f) << c.cameraY;
    EXPECT_NEAR(eng::wrapDegrees(gunPitch(2)), eng::wrapDegrees(c.tilt), 1e-3f) << c.cameraY;
    finger(0, TouchPhase::Ended, {1100, 180});
    frames(2);
  }
  // Let go: nothing moves, the last tilt stays.
  const float yaw = rigYaw();
  frames(30);
  EXPECT_NEAR(sight.pitchStored(), -5, 1e-3f);
  EXPECT_EQ(rigYaw(), yaw);
  EXPECT_EQ(label->text(), "-5 -5");
}

TEST_F(Aiming, TheCameraStickTurnsTheRigAndEasesTheSightTheShortWay) {
  FirstPersonCamera& sight = stickAim();
  finger(0, TouchPhase::Began, {1100 + 105, 180 - 20});  // nearly full right, a little down
  seconds(1);
  EXPECT_NEAR(rigYaw(), 21 * 105.0f / 110, 0.1f);
  // The tilt asked for is -1.4 (just up): the sight eases up a little, never turns over.
  const float sightPitch = sight.transform().localEulerAngles().x;
  EXPECT_GT(sightPitch, 350.0f);
  EXPECT_LT(sightPitch, 360.0f);
}

TEST_F(Aiming, TheVolleyGoesWhereTheRigAims) {
  // Two soldiers, one ahead of the dinosaur (+X) and one off to its left (+Z).
  eng::GameObject& targets = eng::createObject(*world, "Opponents");
  const auto soldier = [&](const char* name, eng::vec3 at) -> eng::GameObject& {
    eng::GameObject& s = eng::createObject(*world, name, &targets.transform());
    s.setTag("Soldier");
    s.transform().setPosition(at);
    return s;
  };
  soldier("Ahead", {40, 0, 0});
  soldier("Left", {0, 0, 40});
  auto& point = eng::createObject(*world, "TargetPoint").addComponent<DinoAimPoint>();
  point.Targets = targets;
  point.Aim = rig->transform();
  frames(1);
  rig->transform().setLocalEulerAngles({0, 90, 0});  // straight ahead, as the city sets it
  point.aim();
  EXPECT_NEAR(point.transform().position().x, 40, 1e-3f);
  // Aimed a quarter left (as a drag or the camera stick turns the rig): the other soldier.
  rig->transform().setLocalEulerAngles({0, 0, 0});
  point.aim();
  EXPECT_NEAR(point.transform().position().z, 40, 1e-3f);
  EXPECT_NEAR(point.transform().position().x, 0, 1e-3f);
}

TEST_F(Aiming, TheOriginTurnsWithTheCameraStickEveryFrame) {
  auto& origin = eng::createObject(*world, "Origin");
  auto& turn = eng::createObject(*world, "OriginCamera").addComponent<MyFirstPersonCamera>();
  turn.OriginTransform = origin.transform();
  stick("CameraX", 1);
  seconds(2);
  EXPECT_NEAR(origin.transform().eulerAngles().y, 30, 0.5f);
  stick("CameraX", 0);
  stick("CameraY", 1);
  seconds(1);
  EXPECT_NEAR(origin.transform().localEulerAngles().x, 345, 0.5f);  // tilted up 15
}

TEST_F(Aiming, TheMouseLookTurnsWithinItsLimitsAndOnlyEasesInMobileModeWithoutOffsets) {
  eng::GameObject& eye = eng::createObject(*world, "Main Camera");
  eye.setTag("MainCamera");
  eye.addComponent<eng::Camera>();
  eye.transform().setEulerAngles({10, 30, 0});
  eng::GameObject& head = eng::createObject(*world, "LookRig");
  auto& look = head.addComponent<SmoothMouseLook>();
  look.maximumY = 20;
  mouseMove({640, 400});
  frames(1);
  EXPECT_EQ(SmoothMouseLook::mee.get(), &look);
  for (int i = 1; i <= 15; ++i) {
    mouseMove({640.0f + 10 * static_cast<float>(i), 400.0f + 10 * static_cast<float>(i)});
    frames(1);
  }
  EXPECT_NEAR(look.rotationX, 30, 1e-3f);  // 150 pixels x 0.1 x 2
  EXPECT_NEAR(look.rotationY, 20, 1e-3f);  // held at its limit
  seconds(2);
  const eng::vec3 turned = head.transform().eulerAngles();
  EXPECT_NEAR(turned.y, 30 + 30, 0.5f);  // from the main camera's yaw
  EXPECT_NEAR(turned.x, 340, 0.5f);      // tilted up
  EXPECT_NEAR(turned.z, 0, 1e-3f);

  look.MobileControll = true;
  look.rotationX = look.rotationY = 0;
  mouseMove({100, 100});
  seconds(3);
  EXPECT_EQ(look.rotationX, 0.0f);
  EXPECT_NEAR(head.transform().eulerAngles().y, 30, 0.5f);  // back to the base orientation
  EXPECT_NEAR(std::remainder(head.transform().eulerAngles().x, 360.0f), 0, 0.5f);
}

}  // namespace
}  // namespace cam::test
