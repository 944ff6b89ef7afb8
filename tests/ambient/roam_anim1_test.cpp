// Roaming animals: when they notice the dinosaur, how they turn and move, hunted animals, and
// the two ways of dying.

#include <glm/gtc/epsilon.hpp>

#include "ambient/roam_anim1.h"
#include "ambient_fixture.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

namespace ambient::test {
namespace {

class RoamAnimTest : public AmbientScene {
 protected:
  void SetUp() override {
    AmbientScene::SetUp();
    dino = &object("Dino", {0, 0, 0});
    dino->setTag("Dinos");
  }

  // An animal on +X of the dinosaur, facing +Z, with its two looks.
  RoamAnim1& animal(float distance, bool fixAngle = true, bool towards = false, bool hunt = false,
                    float speed = 3) {
    eng::GameObject& body = object("Stag", {distance, 0, 0});
    body.setTag("Stag");
    object("Alive", body.transform().position(), &body.transform());
    object("Dead", body.transform().position(), &body.transform()).setActive(false);
    clips(body, "IdleNew", "WalkNew", "RunNew", "DieNew");
    auto& roam = body.addComponent<RoamAnim1>();
    roam.Animal1 = body;
    roam.Dinos = *dino;
    roam.Animal1Speed = speed;
    roam.Is_ToFixAngle = fixAngle;
    roam.TowardsDino = towards;
    roam.Is_Hunt = hunt;
    return roam;
  }

  static eng::vec3 at(const RoamAnim1& roam) { return roam.transform().position(); }
  static eng::Animation& player(const RoamAnim1& roam) {
    return *roam.gameObject().getComponent<eng::Animation>();
  }

  eng::GameObject* dino = nullptr;
};

// The notice distance is 80 whatever the scene says; within it the look factor climbs by two
// steps a frame while it is at most 2, so it tops out at 2.02.
TEST_F(RoamAnimTest, NoticesTheDinosaurWithinEightyUnits) {
  const struct {
    float distance;
    bool moves;
  } cases[] = {{81, false}, {80.5f, false}, {80, true}, {20, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    SetUp();
    RoamAnim1& roam = animal(c.distance);
    roam.DistanceToFind = 10;  // reset to 80 on the first frame
    frames(1);                 // first frame, then one per-frame step
    const eng::vec3 start = at(roam);
    frames(1);
    EXPECT_EQ(roam.DistanceToFind, 80);
    EXPECT_EQ(glm::distance(at(roam), start) > 0.01f, c.moves);
    EXPECT_EQ(player(roam).isPlaying("WalkNew"), c.moves);
    if (!c.moves) {
      EXPECT_FLOAT_EQ(roam.lookFactor(), 0);
      continue;
    }
    EXPECT_NEAR(roam.lookFactor(), 0.04f, 1e-5f);  // two aware frames
  }
  RoamAnim1& roam = animal(20);
  frames(300);
  EXPECT_GT(roam.lookFactor(), 2.0f);
  EXPECT_LE(roam.lookFactor(), 2.02f);
}

TEST_F(RoamAnimTest, LookFactorFallsOneStepAFrameOnceTheDinosaurIsFar) {
  RoamAnim1& roam = animal(30);
  frames(10);  // ten aware frames
  EXPECT_NEAR(roam.lookFactor(), 0.2f, 1e-4f);
  dino->transform().setPosition({-500, 0, 0});
  frames(5);
  EXPECT_NEAR(roam.lookFactor(), 0.15f, 1e-4f);
  const eng::vec3 standing = at(roam);
  frames(30);
  EXPECT_NEAR(roam.lookFactor(), 0, 1e-4f);
  EXPECT_EQ(at(roam), standing);  // it stands with its last clip playing
  EXPECT_TRUE(player(roam).isPlaying("WalkNew"));
}

// With the look factor at 2 a fleeing animal faces straight away from the dinosaur; one that
// keeps its eyes on the dinosaur backs away from it.
TEST_F(RoamAnimTest, FleesFacingAwayOrBacksOffWatching) {
  const struct {
    const char* name;
    bool fixAngle;
    float facing;  // its forward axis along the line from the dinosaur, once settled
  } cases[] = {{"flees facing away", true, 1}, {"backs off watching", false, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    RoamAnim1& roam = animal(30, c.fixAngle);
    frames(120);
    const eng::vec3 away = glm::normalize(at(roam) - dino->transform().position());
    EXPECT_NEAR(glm::dot(roam.transform().forward(), away), c.facing, 1e-3f);
    const float before = glm::distance(at(roam), dino->transform().position());
    frames(60);  // one second at 3 units a second
    EXPECT_NEAR(glm::distance(at(roam), dino->transform().position()) - before, 3, 0.05f);
  }
}

TEST_F(RoamAnimTest, HuntedAnimalRunsAtEightFromItsSecondAwareFrame) {
  RoamAnim1& roam = animal(30, false, false, true, 2);
  eng::vec3 before = at(roam);
  frames(1);  // the first frame and the first aware step
  EXPECT_NEAR(glm::distance(at(roam), before), 2 * kFrame, 1e-4f);
  EXPECT_FLOAT_EQ(roam.Animal1Speed, 8);
  before = at(roam);
  frames(1);
  EXPECT_NEAR(glm::distance(at(roam), before), 8 * kFrame, 1e-4f);
  EXPECT_TRUE(player(roam).isPlaying("RunNew"));
}

TEST_F(RoamAnimTest, CallDiedSwapsTheLooksAndStopsEverything) {
  RoamAnim1& roam = animal(20);
  auto& call = roam.gameObject().addComponent<eng::AudioSource>(
      std::make_shared<eng::AudioClip>("Call", std::vector<float>(44100, 0.1f)));
  frames(10);
  EXPECT_TRUE(call.loop());  // the first frame makes the call loop
  roam.CallDied();
  EXPECT_TRUE(roam.Is_Died);
  EXPECT_FALSE(call.loop());
  EXPECT_TRUE(player(roam).isPlaying("DieNew"));
  EXPECT_FALSE(roam.transform().child(0).gameObject().activeSelf());
  EXPECT_TRUE(roam.transform().child(1).gameObject().activeSelf());

  const eng::vec3 where = at(roam);
  const eng::quat facing = roam.transform().rotation();
  dino->transform().setPosition({25, 0, 5});
  frames(30);
  EXPECT_EQ(at(roam), where);
  EXPECT_EQ(roam.transform().rotation(), facing);

  // A second call plays the death again and swaps the looks once more.
  roam.transform().child(0).gameObject().setActive(true);
  roam.CallDied();
  EXPECT_FALSE(roam.transform().child(0).gameObject().activeSelf());
}

// Touched by the dinosaur's body it dies where it stands, keeping its living look.
TEST_F(RoamAnimTest, TouchOfTheDinosaurKillsWithoutSwappingLooks) {
  eng::PhysicsSystem::of(*world);
  RoamAnim1& roam = animal(100, true, false, false, 0);
  roam.gameObject().addComponent<eng::BoxCollider>().setSize(eng::vec3(1));
  auto& other = object("Rock", {100, 5, 0});
  other.addComponent<eng::BoxCollider>().setSize(eng::vec3(1));
  other.addComponent<eng::Rigidbody>();
  seconds(1.5f);
  EXPECT_FALSE(roam.Is_Died);  // not the dinosaur

  dino->transform().setPosition({100, 3, 0});
  dino->addComponent<eng::BoxCollider>().setSize(eng::vec3(1));
  dino->addComponent<eng::Rigidbody>();
  other.setActive(false);
  seconds(1.5f);
  EXPECT_TRUE(roam.Is_Died);
  EXPECT_TRUE(player(roam).isPlaying("DieNew"));
  EXPECT_TRUE(roam.transform().child(0).gameObject().activeSelf());
  EXPECT_FALSE(roam.transform().child(1).gameObject().activeSelf());
}

}  // namespace
}  // namespace ambient::test
