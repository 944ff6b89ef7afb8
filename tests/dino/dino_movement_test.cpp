// The dinosaur's placement, walking, running, turning and jumping, driven through the input
// system in a small level.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dino/jump_button.h"
#include "dino_scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"

namespace dino::test {
namespace {

// Drives a dinosaur controller through simulated sticks, keys, buttons and fingers, then checks
// where the root went, which clip plays and what state the controller holds. The level exists
// before each test body starts; the body then builds the dinosaur, feeds input, steps whole frames
// and compares. Sixty frames count as one second, so a distance or an angle gathered over sixty
// frames reads directly as a rate per second. Tests that loop over selections rebuild the world,
// level and dinosaur on every pass, while the parameterised ones get a new fixture for each case.
class DinoMovement : public DinoScene {
 protected:
  // The dinosaur is left to each test, because the selection and level are arguments of buildDino
  // and some state, such as Is_GameStarted, has to be set before it.
  void SetUp() override {
    DinoScene::SetUp();
    buildLevel();
  }
  eng::vec3 position() const { return dinoRoot->transform().position(); }
  // Travel runs along the root's local right axis, so the direction of walking changes with its
  // yaw.
  eng::vec3 travelAxis() const { return dinoRoot->transform().right(); }
};

TEST_F(DinoMovement, PlacesTheSelectedModelAtTheLevelStartAndPublishesIt) {
  DinoController& dino = buildDino(2, 1);
  EXPECT_EQ(DinoController::myScript.get(), &dino);
  EXPECT_EQ(dino.MainDino_player.get(), models[2]->getComponent<Dino_Obj>());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(models[i]->activeSelf(), i == 2) << "model " << i;
  // An assertion rather than an expectation, since the next line reads child 0.
  ASSERT_EQ(places->transform().childCount(), 1u);
  EXPECT_TRUE(places->transform().child(0).gameObject().activeSelf());
  EXPECT_NEAR(glm::distance(position(), kStartOfLevel1), 0, 1e-4);
  EXPECT_NEAR(yawDistance(dinoRoot->transform().eulerAngles().y, kStartYawOfLevel1), 0, 1e-3);

  // Set on the model after building; the one frame that follows must carry the 150 into DinoHealth
  // of the published instance.
  models[2]->getComponent<Dino_Obj>()->DinoMainHealth = 150;
  frames(1);
  EXPECT_EQ(Dino_Obj::mee.get(), models[2]->getComponent<Dino_Obj>());
  EXPECT_FLOAT_EQ(Dino_Obj::mee->DinoHealth, 150);
  EXPECT_FLOAT_EQ(dino.MoveSpeed, 10);
  const eng::vec3 camPoint = models[2]->transform().child(0).position();
  EXPECT_NEAR(glm::distance(eng::find(*world, "CameraRig")->transform().position(), camPoint), 0,
              1e-4);
}

struct PlacementCase {
  int selected;
  int level;
  int shownModel;  // -1: none
  bool moved;
};

// The model is chosen before the level is looked up: selection 7 or -1 shows no model and moves
// nothing, while level 0 or 3 still shows model 1 but leaves the root at the origin. No frame is
// stepped, so all this has to be done by the time buildDino returns.
TEST_F(DinoMovement, PlacementStopsWhereTheStoredValuesNameNothing) {
  const PlacementCase cases[] = {
      {7, 1, -1, false}, {-1, 1, -1, false}, {1, 0, 1, false}, {1, 3, 1, false}, {1, 2, 1, true}};
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE("selected " + std::to_string(c.selected) + ", level " + std::to_string(c.level));
    newWorld();
    buildLevel();
    buildDino(c.selected, c.level);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(models[i]->activeSelf(), i == c.shownModel);
    const eng::vec3 expected = c.moved ? kStartOfLevel2 : eng::vec3(0);
    EXPECT_NEAR(glm::distance(position(), expected), 0, 1e-4);
  }
}

// Walking is a flat 9, whereas running scales with the stick: 0.8 gives 0.8 * 15 = 12. The up
// arrow adds its 9 to a stick run, so both together give 9 + 15 = 24. IsForward is set by the walk
// and stays false for a run on the stick alone.
struct MoveCase {
  const char* name;
  float vertical;
  const char* key;  // held with the stick, or ""
  float speed;      // units per second along the travel axis
  bool isForward;
  const char* clip;  // the clip faded fully in after a second
  bool footstep;     // a footstep booked in the first frame
};

class DinoMoveCases : public DinoMovement, public ::testing::WithParamInterface<MoveCase> {};

// A finger stays on the screen throughout, as one does on the stick, so the idle fade stays off.
TEST_P(DinoMoveCases, ThresholdsAndSpeeds) {
  const MoveCase& c = GetParam();
  buildDino();
  finger(0, true);
  holdStick("Vertical", c.vertical);
  if (*c.key) key(c.key, true);
  frames(1);
  EXPECT_EQ(controller->isInvoking("FootStep"), c.footstep);
  // Taken after the first frame, so the sixty measured frames all have the input already in
  // effect.
  const eng::vec3 start = position();
  const eng::vec3 axis = travelAxis();
  frames(60);
  // The projection is signed and would expose backward travel; the plain length below would expose
  // sideways drift. Only straight forward motion satisfies both.
  EXPECT_NEAR(glm::dot(position() - start, axis), c.speed, 1e-3);
  EXPECT_NEAR(glm::length(position() - start), c.speed, 1e-3);  // never sideways or back
  EXPECT_EQ(controller->IsForward, c.isForward);
  EXPECT_EQ(fullClip(*models[0]), c.clip);
  // DinoMovement keeps the full MoveSpeed of 10 along the axis even in the cases that stand still;
  // it does not scale with the stick.
  EXPECT_NEAR(glm::distance(controller->DinoMovement, axis * 10.0f), 0, 1e-4);
}

// The thresholds are exclusive, so exactly 0.1, 0.7 and -0.1 give no motion. Each name becomes
// part of a test name and must be unique here and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Stick, DinoMoveCases,
    ::testing::Values(MoveCase{"walk", 0.5f, "", 9, true, "WalkNew", true},
                      MoveCase{"justAboveWalk", 0.11f, "", 9, true, "WalkNew", true},
                      MoveCase{"walkThreshold", 0.1f, "", 0, false, "", false},
                      MoveCase{"runThresholdTakesNeitherSide", 0.7f, "", 0, false, "", false},
                      MoveCase{"run", 0.8f, "", 12, false, "RunNew", false},
                      MoveCase{"fullRun", 1.0f, "", 15, false, "RunNew", false},
                      MoveCase{"upArrowAloneWalks", 0, "up", 9, true, "RunNew", true},
                      MoveCase{"upArrowWithStickRun", 1.0f, "up", 24, true, "RunNew", true},
                      MoveCase{"backThreshold", -0.1f, "", 0, false, "", false},
                      MoveCase{"pulledBackWalksForwardSlowly", -0.5f, "", 5, false, "WalkNew",
                               false},
                      MoveCase{"downArrow", 0, "down", 5, false, "WalkNew", false}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// The rate is 60 degrees times the horizontal value, so 0.34 gives 20.4. The added run is 0.5 * 15
// = 7.5 and needs a larger push than turning does: 0.34 turns without it.
struct TurnCase {
  const char* name;
  bool isForward;
  float horizontal;
  const char* key;
  float degreesPerSecond;
  float pathSpeed;  // the run the turning branch adds, at the stored forward speed 0.5
  const char* helpLine;
};

class DinoTurnCases : public DinoMovement, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(DinoTurnCases, TurningRates) {
  const TurnCase& c = GetParam();
  buildDino();
  // A marker that survives only if no turning branch writes its line, which separates "no turn"
  // from "a turn by zero degrees".
  helpText->setText("untouched");
  finger(0, true);
  frames(1);
  // Set after the first frame and with the vertical stick at rest, so the stored values feed the
  // turning branch directly.
  controller->IsForward = c.isForward;
  controller->Forward_speed = 0.5f;
  holdStick("Horizontal", c.horizontal);
  if (*c.key) key(c.key, true);
  const float startYaw = dinoRoot->transform().eulerAngles().y;
  // Summed frame by frame because the dinosaur curves: 7.5 units over 30 degrees end only about
  // 7.41 from the start in a straight line.
  float path = 0;
  for (int i = 0; i < 60; ++i) {
    const eng::vec3 before = position();
    frames(1);
    path += glm::distance(before, position());
  }
  // Positive turns clockwise seen from above: the yaw grows.
  EXPECT_NEAR(yawDistance(startYaw, dinoRoot->transform().eulerAngles().y), c.degreesPerSecond,
              1e-2);
  EXPECT_NEAR(path, c.pathSpeed, 1e-3);
  EXPECT_EQ(helpText->text(), c.helpLine);
}

INSTANTIATE_TEST_SUITE_P(
    Stick, DinoTurnCases,
    ::testing::Values(
        TurnCase{"forwardRight", true, 0.5f, "", 30, 7.5f, "0  :: 0.5 ::: 30"},
        TurnCase{"forwardLeft", true, -0.5f, "", -30, 7.5f, "0  :: -0.5 ::: -30"},
        TurnCase{"forwardGentleTurnNoRun", true, 0.34f, "", 20.4f, 0, "0  :: 0.34 ::: 20.4"},
        TurnCase{"forwardBelowThreshold", true, 0.3f, "", 0, 0, "untouched"},
        TurnCase{"backRight", false, 0.2f, "", 12, 0, "0  :: 0.2 ::: 12"},
        TurnCase{"backLeft", false, -0.2f, "", -12, 0, "0  :: -0.2 ::: -12"},
        TurnCase{"backBelowThreshold", false, 0.1f, "", 0, 0, "untouched"},
        TurnCase{"rightArrowAloneTurnsByZero", true, 0, "right", 0, 0, "0  :: 0 ::: 0"},
        TurnCase{"leftArrowAloneBackwards", false, 0, "left", 0, 0, "0  :: 0 ::: 0"}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

// Behind the briefing the clock waits, and so does the giant: the stick, the keys and jump
// move it only once the player continues.
TEST_F(DinoMovement, NothingMovesTheDinosaurBeforeTheBriefingIsClosed) {
  screens->Is_GameStarted = false;
  buildDino();
  frames(1);
  const eng::vec3 start = position();
  holdStick("Vertical", 1);
  key("w", true);
  key("space", true);
  seconds(1);
  EXPECT_NEAR(glm::distance(position(), start), 0, 1e-4);
  EXPECT_FALSE(controller->Is_Jump);

  // Space is released before the game starts, so only the stick and W, both still held, act
  // afterwards.
  key("space", false);
  screens->Is_GameStarted = true;
  seconds(1);
  EXPECT_GT(glm::dot(position() - start, travelAxis()), 5);
}

TEST_F(DinoMovement, JumpIsOneImpulseLockedForASecond) {
  buildDino();
  frames(1);
  eng::Rigidbody& body = *bodyOf(*dinoRoot);
  key("space", true);
  frames(1);
  key("space", false);
  EXPECT_TRUE(controller->Is_Jump);
  frames(2);  // the impulse applies at the next physics step
  EXPECT_NEAR(body.velocity().y, 3000 / kDinoMass, 1e-3);

  seconds(0.5f);
  key("space", true);  // during the jump: no second impulse
  frames(1);
  key("space", false);
  frames(2);
  // A second impulse would show here as 6000 / kDinoMass.
  EXPECT_NEAR(body.velocity().y, 3000 / kDinoMass, 1e-3);

  // The second press came about half a second after the first, so a release booked by it would
  // still be far off when the lock opens a few frames from now.
  frames(24);  // 59 frames after the first press
  EXPECT_TRUE(controller->Is_Jump);
  frames(6);  // the first press's JumpFalse, not a second one
  EXPECT_FALSE(controller->Is_Jump);
}

TEST_F(DinoMovement, JumpButtonJumpsOnceForSeveralFingersWhileShown) {
  buildDino();
  eng::GameObject& buttonObject = eng::createObject(*world, "JumpBtn");
  eng::ui::Image& image = buttonObject.addComponent<eng::ui::Image>();
  buttonObject.addComponent<JumpButton>()._dino = controller;
  frames(1);
  image.setEnabled(false);
  finger(1, true);
  frames(3);
  EXPECT_FALSE(controller->Is_Jump);
  EXPECT_FLOAT_EQ(bodyOf(*dinoRoot)->velocity().y, 0);

  // Finger 1 is still down from the hidden phase, so three touches are held when the button
  // appears, yet the velocity must be that of one impulse.
  image.setEnabled(true);
  finger(2, true);
  finger(3, true);
  frames(3);
  EXPECT_TRUE(controller->Is_Jump);
  EXPECT_NEAR(bodyOf(*dinoRoot)->velocity().y, 3000 / kDinoMass, 1e-3);
}

// The virtual "Jump" (the gamepad's south button) jumps as space does and lets go a second
// later, so jumping again and the walk and run clips work afterwards.
TEST_F(DinoMovement, VirtualJumpButtonJumpsAsSpaceDoes) {
  buildDino();
  frames(1);
  virtualButton("Jump", true);
  frames(3);
  virtualButton("Jump", false);
  EXPECT_TRUE(controller->Is_Jump);
  EXPECT_NEAR(bodyOf(*dinoRoot)->velocity().y, 3000 / kDinoMass, 1e-3);
  seconds(1);
  EXPECT_FALSE(controller->Is_Jump);
  finger(0, true);
  holdStick("Vertical", 1);
  seconds(1);
  EXPECT_TRUE(clipPlaying(*models[0], "RunNew"));
}

TEST_F(DinoMovement, SelectedDinosaurThreeNeverFadesToTheRunClip) {
  for (const int selected : {0, 3}) {
    SCOPED_TRACE("dinosaur " + std::to_string(selected));
    newWorld();
    buildLevel();
    buildDino(selected);
    finger(0, true);
    holdStick("Vertical", 1);
    seconds(1);
    // Only the clip differs for dinosaur 3; the distance below is the full run of 15 for both
    // selections.
    EXPECT_EQ(clipPlaying(*models[selected], "RunNew"), selected != 3);
    EXPECT_NEAR(glm::distance(position(), kStartOfLevel1), 15, 1e-3);
  }
}

TEST_F(DinoMovement, WithoutInputTheModelFadesToIdleOverHalfASecond) {
  buildDino();
  frames(1);
  // With the frame before, 15 frames have passed: 0.25 s of a 0.5 s fade gives a weight of 0.5.
  // One frame is worth about 0.033, so the tolerance allows roughly one frame either way.
  frames(14);  // 0.25 s of fading at the idle fade of 0.5 s
  EXPECT_NEAR(clipWeight(*models[0], "IdleNew"), 0.5f, 0.05f);
  seconds(0.5f);
  EXPECT_EQ(fullClip(*models[0]), "IdleNew");
}

TEST_F(DinoMovement, AFailedLevelLeavesTheDinosaurInert) {
  buildDino();
  frames(1);
  timer->Is_LevelFail = true;
  // Cleared by hand because a running controller refills it with the travel axis times 10; finding
  // it still zero a second later shows the update stopped before that step.
  controller->DinoMovement = eng::vec3(0);
  finger(0, true);
  holdStick("Vertical", 1);
  holdStick("Horizontal", 1);
  const eng::vec3 start = position();
  seconds(1);
  EXPECT_EQ(position(), start);
  EXPECT_EQ(controller->DinoMovement, eng::vec3(0));
  EXPECT_FALSE(clipPlaying(*models[0], "RunNew"));
}

TEST_F(DinoMovement, TouchingAWallGivesItABodyOnce) {
  buildDino();
  frames(1);
  eng::GameObject& wall = prop("Wall", "Wall");
  eng::GameObject& fence = prop("WoodFench", "Fence");
  eng::ContactEvent contact;
  contact.other = wall;
  controller->onContactBegin(contact);
  // The repeated contact must find the body already there and add no other.
  controller->onContactBegin(contact);
  EXPECT_EQ(wall.getComponents<eng::Rigidbody>().size(), 1u);
  contact.other = fence;
  controller->onContactBegin(contact);
  EXPECT_EQ(bodyOf(fence), nullptr);
}

}  // namespace
}  // namespace dino::test
