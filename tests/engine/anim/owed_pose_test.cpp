// A rig marked as only drawn, in a run that draws no frames, leaves its pose unwritten until a
// picture needs it; the pose it then writes must be what writing every frame would have left,
// also for the children that a state which faded out or was stopped animated last.

#include "anim_fixture.h"
#include "engine/anim/animation_system.h"

namespace eng::test {
namespace {

// "Walk" moves Body and nods Head; "Stand" and "Fall" (once) move only Body, so after a switch
// Head keeps the nod of the last frame Walk had weight.
ControllerPtr gaitController() {
  auto walk = std::make_shared<AnimationClip>("Walk", WrapMode::Loop, 1.0f);
  walk->track("Body").positionKey(0, vec3(0)).positionKey(1, vec3(2, 0, 0));
  walk->track("Body/Head").eulerKey(0, vec3(0)).eulerKey(0.5f, vec3(30, 0, 0)).eulerKey(1, vec3(0));
  auto fall = std::make_shared<AnimationClip>("Fall", WrapMode::Once, 0.5f);
  fall->track("Body").positionKey(0, vec3(0)).positionKey(0.5f, vec3(0, -1, 0));
  auto c = std::make_shared<AnimatorController>();
  c->addInteger("Pace");
  c->addState("Stand", holdClip("Stand", vec3(0, 0, 1)))
      .addState("Walk", walk)
      .addState("Fall", fall, false);
  c->addAnyStateTransition("Walk").when("Pace", AnimatorCompare::Equals, 1).over(0.25f);
  c->addAnyStateTransition("Stand").when("Pace", AnimatorCompare::Equals, 0).over(0.3f);
  c->addAnyStateTransition("Fall").when("Pace", AnimatorCompare::Equals, 2).over(0);
  return c;
}

class OwedPoseTest : public AnimTest {
 protected:
  OwedPoseTest()
      : drawn(dino.addComponent<Animator>(gaitController())),
        twin(eng::createObject(world, "Twin")),
        twinBody(eng::createObject(world, "Body", &twin.transform()).transform()),
        twinHead(eng::createObject(world, "Head", &twinBody).transform()),
        every(twin.addComponent<Animator>(gaitController())) {
    drawn.setDrawnOnly(true);
    run(1);
    AnimationSystem::of(world).setDrawsEachFrame(false);
  }

  void setPace(int pace) {
    drawn.setInteger("Pace", pace);
    every.setInteger("Pace", pace);
  }
  void expectSamePose() {
    AnimationSystem::of(world).writeOwedPoses();
    EXPECT_EQ(body->localPosition(), twinBody.localPosition());
    EXPECT_EQ(head->localRotation(), twinHead.localRotation());
  }

  Animator& drawn;
  GameObject& twin;
  Transform& twinBody;
  Transform& twinHead;
  Animator& every;
};

TEST_F(OwedPoseTest, WritesWhenAskedWhatEveryFrameWouldHaveLeft) {
  const struct {
    int pace;
    int frames;
  } steps[] = {{1, 7}, {1, 40}, {0, 5}, {0, 30}, {1, 20}, {2, 3}, {2, 40}, {1, 9}, {0, 1}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.pace * 1000 + step.frames);
    setPace(step.pace);
    run(step.frames);
    expectSamePose();
  }
}

TEST_F(OwedPoseTest, LeavesThePoseUnwrittenUntilAskedAndWritesItWhenSwitchedOff) {
  setPace(1);
  run(30);  // the fade to the walk is over
  const vec3 held = body->localPosition();
  run(10);
  EXPECT_EQ(body->localPosition(), held);
  EXPECT_NE(twinBody.localPosition(), held);
  drawn.setEnabled(false);
  every.setEnabled(false);
  EXPECT_EQ(body->localPosition(), twinBody.localPosition());
  EXPECT_EQ(head->localRotation(), twinHead.localRotation());
}

TEST_F(OwedPoseTest, WritesEveryFrameWhenFramesAreDrawn) {
  AnimationSystem::of(world).setDrawsEachFrame(true);
  setPace(1);
  run(20);
  EXPECT_EQ(body->localPosition(), twinBody.localPosition());
}

// The animation player owes its pose the same way, through plays, cross-fades and a stop.
TEST_F(AnimTest, PlayerMarkedDrawnOnlyEndsWithThePoseOfOneThatWritesEveryFrame) {
  GameObject& twin = eng::createObject(world, "Twin");
  Transform& twinBody = eng::createObject(world, "Body", &twin.transform()).transform();
  Animation& drawn = dino.addComponent<Animation>();
  Animation& every = twin.addComponent<Animation>();
  for (Animation* player : {&drawn, &every}) {
    player->addClip(slideClip("Slide", WrapMode::Loop));
    player->addClip(holdClip("Hold", vec3(0, 2, 0)));
  }
  drawn.setDrawnOnly(true);
  run(1);
  AnimationSystem::of(world).setDrawsEachFrame(false);
  const auto both = [&](auto&& act) {
    act(drawn);
    act(every);
  };
  both([](Animation& a) { a.crossFade("Hold", 0.2f); });
  run(7);
  AnimationSystem::of(world).writeOwedPoses();
  EXPECT_EQ(bodyAt(), twinBody.localPosition());
  both([](Animation& a) { a.crossFade("Slide", 0.3f); });
  run(30);
  both([](Animation& a) { a.stop(); });
  run(5);
  AnimationSystem::of(world).writeOwedPoses();
  EXPECT_EQ(bodyAt(), twinBody.localPosition());
  // A clip played once stops on its last frame, which nothing plays after it.
  both([](Animation& a) {
    a.addClip(slideClip("SlideOnce", WrapMode::Once));
    a.play("SlideOnce");
  });
  run(90);
  AnimationSystem::of(world).writeOwedPoses();
  EXPECT_EQ(bodyAt(), twinBody.localPosition());
  EXPECT_THAT(twinBody.localPosition(), Near(vec3(1, 0, 0)));
}

}  // namespace
}  // namespace eng::test
