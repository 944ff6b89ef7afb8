// Bodies added and removed at run time: a knocked prop gets a body, flies, and keeps a static
// collider where it lands once the body goes.

#include "physics_fixture.h"

namespace eng::test {
namespace {

TEST_F(PhysicsTest, RemovedBodyLeavesAStaticColliderWhereItCameToRest) {
  addGround();
  const ColliderId prop = addStaticBox({0, 0.5f, 0}, vec3(1), 5);
  const ColliderId parts[] = {prop};
  const BodyId body = world.addBody(parts, Pose{{0, 0.5f, 0}}, {}, 5);
  world.addForce(body, {6, 4, 0}, ForceMode::VelocityChange);
  runSeconds(3);
  const Pose rest = world.pose(body);
  ASSERT_GT(rest.position.x, 2);
  world.removeBody(body);
  EXPECT_FALSE(world.contains(body));
  EXPECT_TRUE(world.bodyOf(prop).isNull());
  EXPECT_NEAR(glm::length(world.pose(prop).position - rest.position), 0, 1e-5f);

  const auto hit = world.rayCast(rest.position + vec3(0, 10, 0), {0, -1, 0}, 20);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, prop);
  EXPECT_EQ(hit->owner, 5u);
  EXPECT_TRUE(hit->body.isNull());
  // Static now: it stays put through further steps.
  runSeconds(1);
  EXPECT_EQ(world.pose(prop).position, rest.position);
}

TEST_F(PhysicsTest, DefaultBodyFallsAndRemovedCollidersReadAsMissing) {
  const BodyId body = addDynamicBox({0, 5, 0});
  const BodySettings& settings = world.settings(body);
  EXPECT_EQ(settings.mass, 1);
  EXPECT_TRUE(settings.useGravity);
  EXPECT_FALSE(settings.kinematic);
  EXPECT_EQ(settings.drag, 0);
  run(10);
  EXPECT_LT(world.velocity(body).y, -1);

  const ColliderId collider = world.colliders(body)[0];
  world.removeCollider(collider);
  EXPECT_FALSE(world.contains(collider));
  EXPECT_TRUE(world.colliders(body).empty());
  // The slot is reused by the next collider, under a new generation.
  const ColliderId next = addStaticBox(vec3(0));
  EXPECT_EQ(next.slot, collider.slot);
  EXPECT_NE(next, collider);
  world.setPose(collider, Pose{{1, 2, 3}});  // ignored
  EXPECT_EQ(world.pose(next).position, vec3(0));
}

TEST_F(PhysicsTest, KinematicBodyIgnoresGravityUntilMadeDynamic) {
  BodySettings settings;
  settings.kinematic = true;
  const BodyId body = addDynamicBox({0, 5, 0}, 0, settings);
  runSeconds(1);
  EXPECT_EQ(world.pose(body).position.y, 5);
  world.setKinematic(body, false);
  runSeconds(0.5f);
  EXPECT_LT(world.pose(body).position.y, 4.5f);
}

}  // namespace
}  // namespace eng::test
