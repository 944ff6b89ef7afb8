// The animation player: sampling, cross-fades, backwards play, wrap modes and activation.

#include "anim_fixture.h"

namespace eng::test {
namespace {

class AnimationTest : public AnimTest {
 protected:
  AnimationTest() : anim(dino.addComponent<Animation>()) {}
  Animation& anim;
};

TEST_F(AnimationTest, SamplesPositionLinearlyAndRotationSpherically) {
  auto clip = std::make_shared<AnimationClip>("Nod", WrapMode::Loop);
  clip->track("Body").positionKey(0, vec3(0)).positionKey(1, vec3(2, 0, 0));
  clip->track("Body/Head").eulerKey(0, vec3(0)).eulerKey(1, vec3(0, 90, 0));
  anim.addClip(clip);
  anim.play("Nod");
  run(30);  // 0.5 s
  EXPECT_THAT(bodyAt(), Near(vec3(1, 0, 0)));
  EXPECT_NEAR(head->localEulerAngles().y, 45, 1e-3f);
  EXPECT_NEAR(anim.state("Nod")->time(), 0.5, 1e-5);
}

// Half-way through the fade the pose is the even mix; the weights move linearly over the fade.
TEST_F(AnimationTest, CrossFadeBlendsLinearlyOverTheDefaultFade) {
  anim.addClip(holdClip("IdleNew", vec3(2, 0, 0)));
  anim.addClip(holdClip("WalkNew", vec3(0, 4, 0)));
  anim.play("IdleNew");
  run(1);
  anim.crossFade("WalkNew");
  const struct {
    int frames;  // since the fade began
    float walk;  // expected weight of the new clip
  } cases[] = {{3, 1.0f / 6}, {6, 1.0f / 3}, {9, 0.5f}, {15, 5.0f / 6}, {18, 1}, {30, 1}};
  int done = 0;
  for (const auto& c : cases) {
    run(c.frames - done);
    done = c.frames;
    SCOPED_TRACE(c.frames);
    EXPECT_NEAR(anim.state("WalkNew")->weight(), c.walk, 1e-4f);
    EXPECT_THAT(bodyAt(), Near((1 - c.walk) * vec3(2, 0, 0) + c.walk * vec3(0, 4, 0)));
  }
  EXPECT_FALSE(anim.isPlaying("IdleNew"));
  EXPECT_TRUE(anim.isPlaying("WalkNew"));
}

// The dinosaur asks for its clip every frame: asking again must not start the fade over.
TEST_F(AnimationTest, CrossFadeRequestedEveryFrameKeepsFading) {
  anim.addClip(holdClip("IdleNew", vec3(2, 0, 0)));
  anim.addClip(holdClip("WalkNew", vec3(0, 4, 0)));
  anim.play("IdleNew");
  for (int i = 0; i < 9; ++i) {
    anim.crossFade("WalkNew");
    run(1);
  }
  EXPECT_NEAR(anim.state("WalkNew")->weight(), 0.5f, 1e-4f);
  anim.crossFade("IdleNew", 0.5f);  // turning back goes from where the weights are
  run(3);
  EXPECT_NEAR(anim.state("IdleNew")->weight(), 0.6f, 1e-4f);
  EXPECT_NEAR(anim.state("WalkNew")->weight(), 0.4f, 1e-4f);
}

// A clip faded in from nothing blends with the rig's rest pose, not with an arbitrary one.
TEST_F(AnimationTest, FadeFromNothingStartsFromTheRestPose) {
  body->setLocalPosition({0, 0, 6});
  anim.addClip(holdClip("WalkNew", vec3(0, 4, 0)));
  anim.setPlayAutomatically(false);
  anim.crossFade("WalkNew", 0.3f);
  run(9);
  EXPECT_THAT(bodyAt(), Near(vec3(0, 2, 3)));
}

TEST_F(AnimationTest, NegativeSpeedPlaysFromTheEndToTheStart) {
  anim.addClip(slideClip("Back", WrapMode::Once)).setSpeed(-1);
  anim.play("Back");
  EXPECT_DOUBLE_EQ(anim.state("Back")->time(), 1.0);
  run(1);
  EXPECT_NEAR(bodyAt().x, 1 - kFrame, 1e-5f);
  run(29);
  EXPECT_NEAR(bodyAt().x, 0.5f, 1e-4f);
  run(29);
  EXPECT_TRUE(anim.isPlaying("Back"));
  run(1);  // reaches the start after exactly its length
  EXPECT_FALSE(anim.isPlaying("Back"));
  EXPECT_NEAR(bodyAt().x, 0, 1e-5f);
}

TEST_F(AnimationTest, WrapModesAtTheEnd) {
  const struct {
    WrapMode wrap;
    bool playing;  // after 1.25 s of a 1 s clip
    float x;
  } cases[] = {{WrapMode::Once, false, 1},
               {WrapMode::Loop, true, 0.25f},
               {WrapMode::PingPong, true, 0.75f},
               {WrapMode::ClampForever, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.wrap));
    anim.addClip(slideClip("Slide", c.wrap));
    anim.play("Slide");
    run(75);
    EXPECT_EQ(anim.isPlaying("Slide"), c.playing);
    EXPECT_NEAR(bodyAt().x, c.x, 1e-4f);
    anim.stop();
  }
}

TEST_F(AnimationTest, PlayStopsOthersButDoesNotRewindAPlayingClip) {
  anim.addClip(slideClip("WalkNew", WrapMode::Loop));
  anim.addClip(holdClip("IdleNew", vec3(0, 1, 0)));
  anim.play("IdleNew");
  anim.play("WalkNew");
  run(30);
  anim.play("WalkNew");
  EXPECT_NEAR(anim.state("WalkNew")->time(), 0.5, 1e-5);
  EXPECT_FALSE(anim.isPlaying("IdleNew"));
  anim.stop();
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_DOUBLE_EQ(anim.state("WalkNew")->time(), 0.0);
}

TEST_F(AnimationTest, InactiveObjectDoesNotAdvance) {
  anim.addClip(slideClip("WalkNew", WrapMode::Loop));
  run(12);  // played automatically: the first clip is the default
  ASSERT_TRUE(anim.isPlaying("WalkNew"));
  const double time = anim.state("WalkNew")->time();
  const vec3 pose = bodyAt();
  dino.setActive(false);
  run(30);
  EXPECT_DOUBLE_EQ(anim.state("WalkNew")->time(), time);
  EXPECT_EQ(bodyAt(), pose);
  dino.setActive(true);
  run(6);
  EXPECT_NEAR(anim.state("WalkNew")->time(), time + 6 * kFrame, 1e-5);
}

TEST_F(AnimationTest, TimeScaleZeroFreezesTheClip) {
  anim.addClip(slideClip("WalkNew", WrapMode::Loop));
  run(6);
  const double time = anim.state("WalkNew")->time();
  eng::timeOf(world).setScale(0);
  run(10);
  EXPECT_DOUBLE_EQ(anim.state("WalkNew")->time(), time);
}

TEST_F(AnimationTest, UnknownClipIsReportedOnceAndChangesNothing) {
  anim.addClip(holdClip("IdleNew", vec3(0, 1, 0)));
  anim.play("IdleNew");
  EXPECT_FALSE(anim.crossFade("RunNew"));
  EXPECT_FALSE(anim.crossFade("RunNew"));
  EXPECT_TRUE(anim.isPlaying("IdleNew"));
  int lines = 0;
  for (const LogLine& line : logLines()) lines += line.text.find("'RunNew'") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// A copied rig animates its own children, not the original's.
TEST_F(AnimationTest, InstantiatedRigAnimatesItsOwnChildren) {
  anim.addClip(holdClip("IdleNew", vec3(0, 3, 0)));
  GameObject& copy = eng::instantiate(world, dino);
  run(2);
  EXPECT_THAT(bodyAt(), Near(vec3(0, 3, 0)));
  Transform* copiedBody = copy.transform().find("Body");
  ASSERT_NE(copiedBody, nullptr);
  EXPECT_THAT(copiedBody->localPosition(), Near(vec3(0, 3, 0)));
  eng::destroy(world, dino);
  run(2);  // the copy goes on alone
  EXPECT_TRUE(copy.getComponent<Animation>()->isPlaying("IdleNew"));
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

// Clip builders hold several tracks at once while they add keys.
TEST(AnimationClipTracks, StayPutWhileMoreAreMade) {
  AnimationClip clip("Run");
  ClipTrack& first = clip.track("Body");
  for (int i = 0; i < 40; ++i) clip.track("Part" + std::to_string(i));
  first.positionKey(0, vec3(1, 2, 3));
  ASSERT_EQ(clip.tracks().front().path, "Body");
  EXPECT_EQ(clip.tracks().front().position.size(), 1u);
  EXPECT_EQ(&clip.track("Body"), &first);
}

}  // namespace
}  // namespace eng::test
