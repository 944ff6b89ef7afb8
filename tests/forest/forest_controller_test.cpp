// The forest dinosaur: the first model whatever the stored choice, speed 10, the walk, run and
// back steps from the arrow keys and the cross-platform axes, the turn rate of 40, the jump and
// the idle fade.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/settings/current_prefs.h"
#include "forest_scene.h"
#include "state/my_gameprefs.h"

namespace forest::test {
namespace {

// Signed degrees from one yaw to another, in -180..180.
float yawDistance(float from, float to) {
  return std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
}

class ForestController : public ForestScene {
 protected:
  void SetUp() override {
    ForestScene::SetUp();
    eng::prefs().setInt(MyGameprefs::SelectedDino, 1);
    buildLevel(1);
  }
  eng::vec3 position() const { return dinoRoot->transform().position(); }
  float yaw() const { return dinoRoot->transform().eulerAngles().y; }
};

TEST_F(ForestController, ShowsTheFirstModelAndMovesAtSpeedTen) {
  EXPECT_EQ(DinoCtrl_F::myScript.get(), controller);
  EXPECT_TRUE(model->activeSelf());
  EXPECT_FALSE(controller->MyDino[1]->activeSelf());  // the stored choice is not used
  EXPECT_EQ(controller->DinoCount, 0);
  EXPECT_FLOAT_EQ(controller->MoveSpeed, 10);
  EXPECT_FALSE(controller->Is_Jump);
}

struct MoveCase {
  const char* name;
  std::function<void(ForestScene&)> hold;
  float unitsPerSecond;  // along the heading (+X), negative backwards
  float travelVector;    // DinoMovement along the heading: the vertical axis x 10
  const char* clip;
  float walkClipSpeed;
};

// Each input is held for a settling half second, then measured over one second.
TEST_F(ForestController, WalkRunAndBackFromKeysAndAxes) {
  const MoveCase cases[] = {
      // The arrow takes the walk and the run step: (0.75 + 1.25) x 10.
      {"up arrow", [](ForestScene& s) { s.key("up", true); }, 20, 10, "RunNew", 1},
      {"axis 0.5", [](ForestScene& s) { s.axis("Vertical", 0.5f); }, 0.5f * 10 * 0.75f, 5,
       "WalkNew", 1},
      {"axis 1", [](ForestScene& s) { s.axis("Vertical", 1); }, 10 * 1.25f, 10, "RunNew", 1},
      // On a threshold or inside the dead band: no step, the idle from the start goes on.
      {"axis 0.9", [](ForestScene& s) { s.axis("Vertical", 0.9f); }, 0, 9, "IdleNew", 1},
      {"axis 0.05", [](ForestScene& s) { s.axis("Vertical", 0.05f); }, 0, 0.5f, "IdleNew", 1},
      // The axis reverses the travel vector: backing up at half speed, the walk played backwards.
      {"down arrow", [](ForestScene& s) { s.key("down", true); }, -10 * 0.5f, -10, "WalkNew", -1},
      {"axis -0.6", [](ForestScene& s) { s.axis("Vertical", -0.6f); }, -0.6f * 10 * 0.5f, -6,
       "WalkNew", -1},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.hold(*this);
    seconds(0.5f);
    const eng::vec3 from = position();
    seconds(1);
    const eng::vec3 travelled = position() - from;
    EXPECT_NEAR(travelled.x, c.unitsPerSecond, 0.05f);
    EXPECT_NEAR(travelled.z, 0, 1e-3f);
    EXPECT_EQ(fullClip(), c.clip);
    EXPECT_FLOAT_EQ(clipSpeed("WalkNew"), c.walkClipSpeed);
    EXPECT_NEAR(controller->DinoMovement.x, c.travelVector, 1e-3f);
  }
}

TEST_F(ForestController, WalkingOnAfterBackingUpPlaysTheWalkForwardAgain) {
  axis("Vertical", -0.5f);
  seconds(0.5f);
  EXPECT_FLOAT_EQ(clipSpeed("WalkNew"), -1);
  axis("Vertical", 0.5f);
  seconds(0.5f);
  EXPECT_FLOAT_EQ(clipSpeed("WalkNew"), 1);
  EXPECT_EQ(fullClip(), "WalkNew");
}

TEST_F(ForestController, TurnsAtFortyDegreesASecond) {
  struct TurnCase {
    const char* name;
    std::function<void(ForestScene&)> hold;
    float degrees;
  };
  const TurnCase cases[] = {
      {"left arrow", [](ForestScene& s) { s.key("left", true); }, -40},
      {"right arrow", [](ForestScene& s) { s.key("right", true); }, 40},
      {"axis -0.3", [](ForestScene& s) { s.axis("Horizontal", -0.3f); }, -40},
      {"axis 1", [](ForestScene& s) { s.axis("Horizontal", 1); }, 40},
      {"axis 0.2", [](ForestScene& s) { s.axis("Horizontal", 0.2f); }, 0},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.hold(*this);
    seconds(0.25f);  // the keys reach the axis within a tenth of a second
    const float from = yaw();
    seconds(1);
    EXPECT_NEAR(yawDistance(from, yaw()), c.degrees, 0.1f);
    EXPECT_FLOAT_EQ(controller->RotateSpeed, c.degrees != 0 ? 40 : 0);
    EXPECT_NEAR(glm::distance(position(), eng::vec3(0)), 0, 1e-3f);  // turning on the spot
  }
}

// Space and the "Jump" button (gamepad, on-screen) start the same jump: one impulse, then a
// second of lock that "JumpFalse" ends.
TEST_F(ForestController, SpaceAndTheJumpButtonJumpAndLandInASecond) {
  const std::function<void(ForestScene&, bool)> presses[] = {
      [](ForestScene& s, bool down) { s.key("space", down); },
      [](ForestScene& s, bool down) { s.virtualButton("Jump", down); },
  };
  for (const auto& press : presses) {
    TearDown();
    SetUp();
    bodyOf(*dinoRoot)->setUseGravity(true);
    press(*this, true);
    frames(2);
    EXPECT_TRUE(controller->Is_Jump);
    EXPECT_NEAR(bodyOf(*dinoRoot)->velocity().y, 3000 / kDinoMass, 0.5f);
    press(*this, false);
    seconds(0.5f);
    press(*this, true);  // locked: no second impulse
    frames(2);
    press(*this, false);
    EXPECT_LT(bodyOf(*dinoRoot)->velocity().y, 3000 / kDinoMass - 5);
    seconds(0.6f);
    EXPECT_FALSE(controller->Is_Jump);
  }
}

TEST_F(ForestController, WithNothingHeldTheModelIdles) {
  key("up", true);
  seconds(1);
  EXPECT_EQ(fullClip(), "RunNew");
  key("up", false);
  seconds(0.1f);
  EXPECT_NE(fullClip(), "IdleNew");
  seconds(0.6f);
  EXPECT_EQ(fullClip(), "IdleNew");

  // A stick on the cross-platform axes is held without any key: the dinosaur walks and shows it.
  axis("Vertical", 0.5f);
  seconds(1);
  EXPECT_EQ(fullClip(), "WalkNew");
  axis("Vertical", 0);
  seconds(0.7f);
  EXPECT_EQ(fullClip(), "IdleNew");
}

TEST_F(ForestController, TouchingAWallGivesItABody) {
  eng::GameObject& wall = prop("Wall");
  eng::GameObject& fence = prop("Fence");
  for (eng::GameObject* obj : {&wall, &fence}) {
    eng::ContactEvent event;
    event.other = *obj;
    eng::dispatchContact(*world, *controller, event);
  }
  EXPECT_NE(bodyOf(wall), nullptr);
  EXPECT_EQ(bodyOf(fence), nullptr);
}

}  // namespace
}  // namespace forest::test
