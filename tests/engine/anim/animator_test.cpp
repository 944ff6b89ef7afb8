// The animation state machine: transitions on integer parameters and triggers, speed, root
// motion and switching it off.

#include "anim_fixture.h"

namespace eng::test {
namespace {

// The soldier's machine: "AnimCount" 5 runs, 10 stands and shoots, 20 dies; "Wave" plays once
// on the trigger "Hello" and goes back to idle when it has played through.
ControllerPtr soldierController() {
  auto c = std::make_shared<AnimatorController>();
  c->addInteger("AnimCount").addTrigger("Hello");
  c->addState("Idle", holdClip("Idle", vec3(0, 0, 0)))
      .addState("Run", slideClip("Run", WrapMode::Loop))
      .addState("Shoot", holdClip("Shoot", vec3(0, 1, 0)))
      .addState("Die", holdClip("Die", vec3(0, -1, 0)), false)
      .addState("Wave", holdClip("Wave", vec3(0, 0, 5)), false);
  c->addAnyStateTransition("Run").when("AnimCount", AnimatorCompare::Equals, 5).over(0);
  c->addAnyStateTransition("Shoot").when("AnimCount", AnimatorCompare::Equals, 10).over(0.2f);
  c->addAnyStateTransition("Die").when("AnimCount", AnimatorCompare::Equals, 20).over(0);
  c->addTransition("Idle", "Wave").onTrigger("Hello").over(0);
  c->addTransition("Wave", "Idle").afterExitTime(1).over(0);
  return c;
}

class AnimatorTest : public AnimTest {
 protected:
  AnimatorTest() : animator(dino.addComponent<Animator>(soldierController())) {}
  Animator& animator;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndFollowsTheIntegerParameter) {
  EXPECT_EQ(animator.currentState(), "");
  run(1);
  EXPECT_EQ(animator.currentState(), "Idle");
  animator.setInteger("AnimCount", 5);
  run(1);
  EXPECT_EQ(animator.currentState(), "Run");
  run(29);  // a from-any transition does not restart the state it is already in
  EXPECT_NEAR(animator.currentStateInfo()->time(), 0.5, 1e-5);
  EXPECT_NEAR(bodyAt().x, 0.5f, 1e-4f);

  animator.setInteger("AnimCount", 10);
  run(6);  // half-way through the 0.2 s fade
  EXPECT_EQ(animator.currentState(), "Shoot");
  EXPECT_TRUE(animator.isInTransition());
  EXPECT_THAT(bodyAt(), Near(vec3(0.5f * (0.5f + 6 * kFrame), 0.5f, 0)));
  run(6);
  EXPECT_FALSE(animator.isInTransition());
  EXPECT_THAT(bodyAt(), Near(vec3(0, 1, 0)));

  animator.setInteger("AnimCount", 20);
  run(90);  // a state that does not loop holds its last pose
  EXPECT_EQ(animator.currentState(), "Die");
  EXPECT_THAT(bodyAt(), Near(vec3(0, -1, 0)));
  EXPECT_EQ(animator.getInteger("AnimCount"), 20);
}

TEST_F(AnimatorTest, ConditionsCompareAsTheyClaim) {
  const struct {
    AnimatorCompare compare;
    int threshold;
    int value;
    bool fires;
  } cases[] = {{AnimatorCompare::Equals, 3, 3, true},    {AnimatorCompare::Equals, 3, 4, false},
               {AnimatorCompare::NotEquals, 3, 4, true}, {AnimatorCompare::NotEquals, 3, 3, false},
               {AnimatorCompare::Greater, 3, 4, true},   {AnimatorCompare::Greater, 3, 3, false},
               {AnimatorCompare::Less, 3, 2, true},      {AnimatorCompare::Less, 3, 3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.compare) * 100 + c.value);
    auto controller = std::make_shared<AnimatorController>();
    controller->addInteger("N", 3).addState("A", nullptr).addState("B", nullptr);
    controller->addTransition("A", "B").when("N", c.compare, c.threshold);
    GameObject& rig = eng::createObject(world, "rig");
    Animator& a = rig.addComponent<Animator>(controller);
    a.setInteger("N", c.value);
    run(1);
    EXPECT_EQ(a.currentState(), c.fires ? "B" : "A");
    eng::destroy(world, rig);
  }
}

TEST_F(AnimatorTest, TriggerFiresOnceAndIsConsumed) {
  run(1);
  animator.setTrigger("Hello");
  animator.setTrigger("Hello");  // setting it twice still fires one transition
  EXPECT_TRUE(animator.isTriggerSet("Hello"));
  run(1);
  EXPECT_EQ(animator.currentState(), "Wave");
  EXPECT_FALSE(animator.isTriggerSet("Hello"));
  run(60);  // Wave has played through: back to Idle, and the spent trigger does not send it again
  EXPECT_EQ(animator.currentState(), "Idle");
  run(30);
  EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionCanUseIt) {
  animator.setInteger("AnimCount", 5);
  run(1);
  animator.setTrigger("Hello");  // no transition from Run uses it
  run(10);
  EXPECT_TRUE(animator.isTriggerSet("Hello"));
  animator.resetTrigger("Hello");
  animator.setInteger("AnimCount", 0);
  animator.crossFade("Idle", 0);
  run(1);
  EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(AnimatorTest, SpeedScalesPlayback) {
  animator.setInteger("AnimCount", 5);
  animator.setSpeed(2);
  run(15);
  EXPECT_NEAR(animator.currentStateInfo()->time(), 0.5, 1e-5);
}

TEST_F(AnimatorTest, UnknownParameterIsReportedOnceAndIgnored) {
  animator.setTrigger("CurrentAnimationtrig");
  animator.setTrigger("CurrentAnimationtrig");
  animator.setInteger("Hello", 1);  // a trigger, not an integer
  EXPECT_FALSE(animator.isTriggerSet("CurrentAnimationtrig"));
  int lines = 0;
  for (const LogLine& line : logLines()) {
    lines += line.text.find("CurrentAnimationtrig") != std::string::npos;
  }
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(logContains("no integer parameter 'Hello'"));
}

TEST_F(AnimatorTest, SwitchedOffMachineHoldsItsPoseAndRestartsFromDefault) {
  animator.setInteger("AnimCount", 5);
  run(30);
  const vec3 pose = bodyAt();
  animator.setEnabled(false);
  run(30);
  EXPECT_EQ(bodyAt(), pose);
  animator.setEnabled(true);
  EXPECT_EQ(animator.getInteger("AnimCount"), 0);
  run(1);
  EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(AnimatorTest, InactiveObjectDoesNotAdvance) {
  animator.setKeepStateOnDisable(true);
  animator.setInteger("AnimCount", 5);
  run(30);
  const double time = animator.currentStateInfo()->time();
  dino.setActive(false);
  run(30);
  dino.setActive(true);
  EXPECT_DOUBLE_EQ(animator.currentStateInfo()->time(), time);
  EXPECT_EQ(animator.currentState(), "Run");
}

// A walk whose root track covers 2 units a second forward, looping every second.
ControllerPtr strideController() {
  auto stride = std::make_shared<AnimationClip>("Stride", WrapMode::Loop);
  stride->track("").positionKey(0, vec3(0)).positionKey(1, vec3(0, 0, 2));
  stride->track("Body").positionKey(0, vec3(0, 1, 0)).positionKey(1, vec3(0, 1, 0));
  auto c = std::make_shared<AnimatorController>();
  c->addState("Walk", stride);
  return c;
}

TEST_F(AnimatorTest, RootTracksMoveTheObjectOnlyWithRootMotion) {
  animator.setController(strideController());
  dino.transform().setEulerAngles({0, 90, 0});  // facing +X
  run(30);
  EXPECT_THAT(dino.transform().position(), Near(vec3(0)));
  EXPECT_THAT(bodyAt(), Near(vec3(0, 1, 0)));

  animator.setApplyRootMotion(true);
  run(120);  // two seconds, across two loop ends: the stride carries on instead of jumping back
  EXPECT_THAT(dino.transform().position(), Near(vec3(4, 0, 0)));
}

}  // namespace
}  // namespace eng::test
