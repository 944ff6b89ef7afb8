// The follow rig: its start, its damping toward distance 15 and height 5.5 behind the dinosaur,
// and the swings by drag (only inside the drag window) and by the camera stick.

#include <cmath>

#include "camera/camera_smooth_follow_with_rotation.h"
#include "camera_scene.h"
#include "content/camera/aiming_rigs.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"

namespace cam::test {
namespace {

class FollowRig : public CameraScene {
 protected:
  void SetUp() override {
    CameraScene::SetUp();
    dinosaur();
    followRig();
  }
  eng::vec3 look() const { return follow->target->position(); }
  eng::vec3 camera() const { return rig.rig->transform().position(); }
  float flatDistance() const {
    const eng::vec3 d = camera() - look();
    return std::hypot(d.x, d.z);
  }
  // A mouse drag from `from` by `by` pixels over ten frames, then the button let go.
  void drag(eng::vec2 from, eng::vec2 by) {
    mouseMove(from);
    mouse(from, true);
    frames(1);
    for (int i = 1; i <= 10; ++i) {
      mouseMove(from + by * (static_cast<float>(i) / 10));
      frames(1);
    }
    mouse(from + by, false);
    frames(1);
  }
};

TEST_F(FollowRig, WaitsAThirdOfASecondThenSettlesBehindTheDinosaurAtItsDistanceAndHeight) {
  const eng::vec3 start = camera();
  seconds(0.25f);
  EXPECT_EQ(camera(), start);
  seconds(4);
  // 15 behind, less the small pull toward the point above the target each step.
  EXPECT_NEAR(flatDistance(), 15 * (1 - 0.5f * kFrame), 0.01f);
  EXPECT_NEAR(camera().y - look().y, 5.5f, 0.02f);
  // Behind the heading (+X here), swung 10 degrees by the yaw offset.
  const eng::vec3 back = look() - camera();
  EXPECT_NEAR(glm::degrees(std::atan2(back.x, back.z)), 90 - 10, 0.1f);
  const eng::vec3 ahead = rig.rig->transform().forward();
  EXPECT_GT(glm::dot(ahead, glm::normalize(back)), 0.999f);  // looking at the target
}

TEST_F(FollowRig, DampsYawAndHeightRatherThanJumping) {
  seconds(4);
  // The dinosaur turns a quarter and rises: the rig follows a twentieth of the yaw and a
  // thirtieth of the height each frame at 60 frames a second.
  root->transform().setEulerAngles({0, 90, 0});
  root->transform().setPosition({0, 3, 0});
  const float yawBefore = rig.rig->transform().eulerAngles().y;
  const float yBefore = camera().y;
  frames(1);
  const float wantedYaw = 180 - 10;
  const float wantedY = look().y + 5.5f;
  EXPECT_NEAR(rig.rig->transform().eulerAngles().y - yawBefore,
              (wantedYaw - yawBefore) * 3 * kFrame, 0.01f);
  EXPECT_NEAR(camera().y - yBefore, (wantedY - yBefore) * 2 * kFrame, 0.01f);
  seconds(4);
  EXPECT_NEAR(rig.rig->transform().eulerAngles().y, wantedYaw, 0.05f);
  EXPECT_NEAR(camera().y, wantedY, 0.02f);
}

TEST_F(FollowRig, OnlyDragsThatStartInsideTheWindowSwingIt) {
  struct Case {
    const char* name;
    eng::vec2 from;
    bool swings;
  };
  // The screen is 1280 x 800: the window is x in (128, 1137.8), y in (100, 720).
  const Case cases[] = {
      {"the middle", {640, 400}, true},        {"the left tenth", {120, 400}, false},
      {"the right ninth", {1150, 400}, false}, {"the bottom eighth", {640, 95}, false},
      {"the top tenth", {640, 730}, false},
  };
  seconds(0.5f);
  for (const Case& c : cases) {
    follow->shownful();
    seconds(1);  // any momentum of the last case dies away
    const eng::vec3 offsetBefore = follow->rotationOffSet;
    const float heightBefore = follow->height;
    drag(c.from, {80, 40});
    seconds(1);
    // What momentum is left of the last case moves it by a hair at most.
    EXPECT_EQ(std::abs(follow->rotationOffSet.y - offsetBefore.y) > 0.5f, c.swings) << c.name;
    EXPECT_EQ(std::abs(follow->height - heightBefore) > 0.5f, c.swings) << c.name;
    if (c.swings) {
      EXPECT_LT(follow->rotationOffSet.y, offsetBefore.y) << "a drag right swings right";
      EXPECT_LT(follow->height, heightBefore) << "a drag up lowers the view";
    }
  }
}

TEST_F(FollowRig, ADragThatLeavesTheWindowEndsThere) {
  seconds(0.5f);
  // Pressed inside, dragged out past x = 1137.8 and held there; the swing coasts to a stop.
  mouseMove({600, 400});
  mouse({600, 400}, true);
  frames(1);
  for (int i = 1; i <= 10; ++i) {
    mouseMove({600 + 70.0f * static_cast<float>(i), 400});
    frames(1);
  }
  seconds(2);
  const float afterDrag = follow->rotationOffSet.y;
  for (int i = 1; i <= 10; ++i) {  // still held, back inside: no new press, no swing
    mouseMove({1300 - 80.0f * static_cast<float>(i), 400});
    frames(1);
  }
  seconds(1);
  EXPECT_NEAR(follow->rotationOffSet.y, afterDrag, 0.01f);
}

TEST_F(FollowRig, HeightStaysBetweenZeroAndTenAndShownfulRestoresTheFollowValues) {
  seconds(0.5f);
  drag({640, 150}, {0, 560});
  seconds(1);
  EXPECT_EQ(follow->height, 0.0f);
  drag({640, 700}, {0, -590});
  drag({640, 700}, {0, -590});
  seconds(1);
  EXPECT_EQ(follow->height, 10.0f);
  follow->shownful();
  EXPECT_EQ(follow->height, 5.5f);
  EXPECT_EQ(follow->rotationOffSet, eng::vec3(0, 10, 0));
  EXPECT_EQ(follow->distance, 15.0f);
}

TEST_F(FollowRig, PressesOnAStickOrOnTheUiDoNotSwingIt) {
  auto& ui = eng::addSystem(*world, std::make_unique<eng::ui::UiSystem>(glm::ivec2(1280, 800)));
  eng::GameObject& stickObject = eng::createObject(*world, "MoveJoystick");
  auto& pad = stickObject.addComponent<eng::Joystick>();
  pad.centre = {400, 400};
  pad.radius = 100;
  eng::GameObject& panel = eng::createObject(*world, "Panel");
  eng::ui::Element& element = eng::ui::element(panel);
  element.setAnchor({0, 0});
  element.setPivot({0, 0});
  element.setAnchoredPosition({800, 300});
  element.setSize({200, 200});
  panel.addComponent<eng::ui::Image>();
  ui.layout(*world);
  seconds(0.5f);
  for (const eng::vec2 from : {eng::vec2(400, 400), eng::vec2(900, 400)}) {
    const float before = follow->rotationOffSet.y;
    drag(from, {60, 30});
    seconds(0.5f);
    EXPECT_EQ(follow->rotationOffSet.y, before) << from.x;
  }
}

TEST_F(FollowRig, TheViewLooksWhereTheCameraStickAims) {
  eng::GameObject& hud = eng::createObject(*world, "HudCanvas");
  content::addAimingRigs(*world, root->transform().find("DinoAim")->gameObject(), *rig.camera, hud);
  auto& cameraStick = eng::createObject(*world, "CameraJoystick").addComponent<eng::Joystick>();
  cameraStick.centre = {1100, 180};
  cameraStick.horizontalAxis = "CameraX";
  cameraStick.verticalAxis = "CameraY";
  seconds(0.5f);
  stick("CameraX", 1);  // held full right for two seconds: 42 degrees of aim
  seconds(2);
  stick("CameraX", 0);
  seconds(4);
  const eng::vec3 back = look() - camera();
  EXPECT_NEAR(glm::degrees(std::atan2(back.x, back.z)), 90 + 42 - 10, 0.5f);
}

}  // namespace
}  // namespace cam::test
