// Force modes, frozen axes and explosion pushes.

#include "engine/physics/force_modes.h"
#include "physics_fixture.h"

namespace eng::test {
namespace {

// Checks how pushes given to the world turn into velocity. The world tests push a body, step, and
// only then read velocities or poses, because a push is collected until the next step and spent by
// it. A table drives one parameterised test through the force modes, with speeds worked out by
// hand. The last test calls explosionPush directly, without a world, to pin the edges of its
// fall-off.
struct ForceCase {
  const char* name;
  ForceMode mode;
  float expectedSpeed;  // after one 0.02 s step, for F = 10 on a 2 kg body
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, OneStepGivesTheModesVelocityChange) {
  BodySettings settings;
  // Any mass other than 1 separates the modes: Force and Impulse divide by it, VelocityChange and
  // Acceleration do not.
  settings.mass = 2;
  settings.useGravity = false;
  const BodyId body = addDynamicBox(vec3(0), 0, settings);
  world.addForce(body, {10, 0, 0}, GetParam().mode);
  EXPECT_EQ(world.velocity(body).x, 0);  // collected until the step
  world.step(0.02f);
  EXPECT_NEAR(world.velocity(body).x, GetParam().expectedSpeed, 1e-5f);
  world.step(0.02f);
  EXPECT_NEAR(world.velocity(body).x, GetParam().expectedSpeed, 1e-5f);  // applied once only
}

// With F = 10, mass 2 and a 0.02 s step the four speeds are 0.1, 5, 10 and 0.2, all different, so
// two swapped modes would show.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModeTest,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, 10 * 0.02f / 2},
                      ForceCase{"Impulse", ForceMode::Impulse, 10.0f / 2},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, 10},
                      ForceCase{"Acceleration", ForceMode::Acceleration, 10 * 0.02f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, VelocitySetAfterAnImpulseKeepsTheImpulse) {
  BodySettings settings;
  settings.useGravity = false;
  const BodyId body = addDynamicBox(vec3(0), 0, settings);
  world.addForce(body, {0, 0, 3}, ForceMode::Impulse);
  // Replaces the velocity but not the impulse still waiting for the step; at the default mass of 1
  // its 3 along z arrives whole.
  world.setVelocity(body, {1, 0, 0});
  world.step();
  EXPECT_NEAR(world.velocity(body).x, 1, 1e-5f);
  EXPECT_NEAR(world.velocity(body).z, 3, 1e-5f);
}

TEST_F(PhysicsTest, TorqueModesSpinTheBody) {
  BodySettings settings;
  settings.useGravity = false;
  const BodyId body = addDynamicBox(vec3(0), 0, settings);
  world.addTorque(body, {0, 4, 0}, ForceMode::VelocityChange);
  world.step();
  EXPECT_NEAR(world.angularVelocity(body).y, 4, 1e-4f);
}

TEST_F(PhysicsTest, FrozenAxesHoldUnderGravityAndPushes) {
  addGround();
  BodySettings settings;
  settings.freezePosition.y = true;
  settings.freezeRotation = {true, true, true};
  const BodyId body = addDynamicBox({0, 5, 0}, 0, settings);
  world.addForce(body, {3, 50, 0}, ForceMode::Impulse);
  world.setAngularVelocity(body, {1, 2, 3});
  runSeconds(2);
  const Pose pose = world.pose(body);
  EXPECT_FLOAT_EQ(pose.position.y, 5);
  EXPECT_GT(pose.position.x, 1);  // the free axis still moves
  EXPECT_NEAR(glm::angle(pose.rotation), 0, 1e-5f);
}

TEST_F(PhysicsTest, ExplosionThrowsAwayAndUpwardWithTheModifier) {
  BodySettings settings;
  settings.useGravity = false;
  const BodyId right = addDynamicBox({4, 0, 0}, 0, settings);
  const BodyId flat = addDynamicBox({0, 0, 4}, 0, settings);
  const BodyId outside = addDynamicBox({-30, 0, 0}, 0, settings);
  // The lowered centre puts the body at (4, 3, 0) from it, 5 away. The strength is 100 * (1 -
  // 0.35) = 65, so the velocity at mass 1 is about (52, 39, 0).
  world.addExplosionForce(right, 100, vec3(0), 10, 3, ForceMode::Impulse);
  world.addExplosionForce(flat, 100, vec3(0), 10, 0, ForceMode::Impulse);
  world.addExplosionForce(outside, 100, vec3(0), 10, 3, ForceMode::Impulse);
  world.step();
  const vec3 thrown = world.velocity(right);
  EXPECT_GT(thrown.x, 0);
  EXPECT_GT(thrown.y, 0);
  // Direction from 3 below the centre; strength falls off with the 3.5 to the nearest face.
  EXPECT_NEAR(thrown.y / thrown.x, 3.0f / 4.0f, 1e-3f);
  EXPECT_NEAR(glm::length(thrown), 100 * (1 - 3.5f / 10), 1e-2f);
  EXPECT_NEAR(world.velocity(flat).y, 0, 1e-5f);
  EXPECT_GT(world.velocity(flat).z, 0);
  EXPECT_EQ(world.velocity(outside), vec3(0));
}

TEST(ExplosionPush, FallOffAndDirection) {
  struct Case {
    float distance;
    float radius;
    float expectedStrength;
  };
  // A distance equal to the radius still yields a push, of length 0; only beyond it is there none.
  // Radius 0 switches the fall-off off, so 3 away keeps the full 10.
  for (const Case c : {Case{0, 10, 10}, Case{5, 10, 5}, Case{10, 10, 0}, Case{3, 0, 10}}) {
    const auto push = explosionPush(10, vec3(0), c.radius, 0, {0, 0, 1}, c.distance);
    ASSERT_TRUE(push.has_value()) << c.distance;
    EXPECT_NEAR(glm::length(*push), c.expectedStrength, 1e-5f) << c.distance;
  }
  EXPECT_FALSE(explosionPush(10, vec3(0), 10, 0, {0, 0, 1}, 10.5f).has_value());
  // A body on the explosion centre goes straight up.
  EXPECT_EQ(*explosionPush(10, vec3(0), 10, 0, vec3(0), 0), vec3(0, 10, 0));
}

}  // namespace
}  // namespace eng::test
