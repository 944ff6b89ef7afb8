// Debris pieces: thrown spinning into the air the first time their wreck is shown.

#include "dino/apply_force_obj.h"
#include "props_fixture.h"

namespace props::test {
namespace {

using eng::vec3;

class DebrisTest : public PropScene {
 protected:
  // A wreck hidden under an intact prop, holding one kinematic piece.
  void SetUp() override {
    PropScene::SetUp();
    eng::GameObject& prop = object("Prop", {0, 10, 0});
    wreck = &hiddenChild("Wreck", prop);
    eng::GameObject& piece = eng::createObject(*world, "Piece", &wreck->transform());
    piece.addComponent<eng::BoxCollider>().setSize(vec3(0.5f));
    body = &piece.addComponent<eng::Rigidbody>();
    body->setKinematic(true);
    body->setUseGravity(false);
    piece.addComponent<ApplyForce_obj>().obj = body;
  }

  eng::GameObject* wreck = nullptr;
  eng::Rigidbody* body = nullptr;
};

TEST_F(DebrisTest, StaysStillUntilItsWreckIsShown) {
  runSeconds(0.5f);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(body->gameObject().transform().position(), vec3(0, 10, 0));
}

TEST_F(DebrisTest, IsThrownUpAndSpunWhenFirstShown) {
  runSeconds(0.1f);
  wreck->setActive(true);
  runSeconds(0.1f);
  EXPECT_FALSE(body->isKinematic());
  // One step of the force (250, 1000, 0) on a body of mass 1: 0.02 s of it.
  EXPECT_NEAR(body->velocity().x, 5.0f, 0.01f);
  EXPECT_NEAR(body->velocity().y, 20.0f, 0.01f);
  EXPECT_NEAR(body->velocity().z, 0.0f, 0.01f);
  const vec3 spin = body->angularVelocity();
  EXPECT_NEAR(spin.x, 5.0f, 0.05f);
  EXPECT_NEAR(spin.y, 3.0f, 0.05f);
  EXPECT_NEAR(spin.z, -6.0f, 0.05f);
  EXPECT_GT(body->gameObject().transform().position().y, 11.0f);
}

TEST_F(DebrisTest, ShownAgainItIsNotThrownTwice) {
  wreck->setActive(true);
  runSeconds(0.1f);
  wreck->setActive(false);
  body->setVelocity(vec3(0));
  wreck->setActive(true);
  runSeconds(0.1f);
  EXPECT_NEAR(body->velocity().y, 0.0f, 0.01f);
}

}  // namespace
}  // namespace props::test
