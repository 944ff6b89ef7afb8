// Pairs of colliders told to pass through each other: no contact, no push, whatever bodies they
// join later, until the ignore ends or a collider goes.

#include "physics_fixture.h"

namespace eng::test {
namespace {

class IgnoredPairsTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    BodySettings floating;
    floating.useGravity = false;
    mover = addDynamicBox({0, 1, 0}, 1, floating);
    moverCollider = world.colliders(mover)[0];
    post = addStaticBox({3, 1, 0}, {1, 2, 1}, 2);
    wall = addStaticBox({3, 1, 3}, {1, 2, 1}, 3);
  }

  // Teleports the mover onto `x, z` and lets it sit there for a few steps.
  void moveTo(float x, float z) {
    world.setPose(mover, Pose{{x, 1, z}});
    world.setVelocity(mover, vec3(0));
    run(3);
  }

  BodyId mover;
  ColliderId moverCollider;
  ColliderId post;
  ColliderId wall;
};

TEST_F(IgnoredPairsTest, AnIgnoredPairNeitherTouchesNorPushesWhileOthersStillDo) {
  world.ignoreCollision(moverCollider, post);
  EXPECT_TRUE(world.collisionIgnored(post, moverCollider));
  moveTo(2.6f, 0);  // deep inside the post
  EXPECT_EQ(contactsBetween(moverCollider, post), 0);
  EXPECT_NEAR(world.pose(mover).position.x, 2.6f, 1e-3f);  // not pushed out

  moveTo(2.6f, 3);  // the same overlap with the wall
  EXPECT_EQ(contactsBetween(moverCollider, wall), 1);
  EXPECT_LT(world.pose(mover).position.x, 2.5f);
}

TEST_F(IgnoredPairsTest, IgnoringEndsATouchAndUnignoringReportsItAgain) {
  moveTo(2.6f, 0);
  ASSERT_EQ(contactsBetween(moverCollider, post), 1);
  world.ignoreCollision(moverCollider, post);
  moveTo(2.6f, 0);
  EXPECT_EQ(contactsBetween(moverCollider, post), 1);

  world.ignoreCollision(post, moverCollider, false);
  EXPECT_FALSE(world.collisionIgnored(moverCollider, post));
  moveTo(2.6f, 0);
  EXPECT_EQ(contactsBetween(moverCollider, post), 2);
}

TEST_F(IgnoredPairsTest, TheIgnoreHoldsWhenTheStaticSideGetsABodyAndLosesItAgain) {
  world.ignoreCollision(moverCollider, post);
  BodySettings floating;
  floating.useGravity = false;
  const ColliderId parts[] = {post};
  const BodyId postBody = world.addBody(parts, Pose{{3, 1, 0}}, floating, 2);
  moveTo(2.6f, 0);
  EXPECT_EQ(contactsBetween(moverCollider, post), 0);
  EXPECT_NEAR(world.pose(postBody).position.x, 3, 1e-3f);

  world.removeBody(postBody);
  moveTo(2.7f, 0);
  EXPECT_EQ(contactsBetween(moverCollider, post), 0);
}

TEST_F(IgnoredPairsTest, ARemovedColliderTakesItsIgnoresWithIt) {
  world.ignoreCollision(moverCollider, post);
  world.removeCollider(post);
  EXPECT_FALSE(world.collisionIgnored(moverCollider, post));
  // A new collider in the freed slot starts out colliding.
  const ColliderId next = addStaticBox({3, 1, 0}, {1, 2, 1}, 4);
  ASSERT_EQ(next.slot, post.slot);
  moveTo(2.6f, 0);
  EXPECT_EQ(contactsBetween(moverCollider, next), 1);
}

}  // namespace
}  // namespace eng::test
