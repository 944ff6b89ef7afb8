// Contact begin events come from the change in touching pairs after each step.

#include <algorithm>
#include <vector>

#include "physics_fixture.h"

namespace eng::test {
namespace {

class ContactEventsTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    wall = addStaticBox({10, 1, 0}, {1, 2, 10}, kWallOwner);
    BodySettings floating;
    floating.useGravity = false;
    body = addDynamicBox({0, 1, 0}, kBodyOwner, floating);
    bodyCollider = world.colliders(body)[0];
  }

  static constexpr std::uint64_t kWallOwner = 11;
  static constexpr std::uint64_t kBodyOwner = 22;
  ColliderId wall;
  BodyId body;
  ColliderId bodyCollider;
};

TEST_F(ContactEventsTest, TeleportIntoStaticRaisesOneContactWithBothSides) {
  run(5);
  ASSERT_TRUE(contacts.empty());

  world.setPose(body, Pose{{9.2f, 1, 0}});  // overlapping the wall's face at x = 9.5
  run(1);
  ASSERT_EQ(contacts.size(), 1u);
  const ContactBegin& contact = contacts[0];
  const bool bodyIsA = contact.a.collider == bodyCollider;
  const ColliderSide& bodySide = bodyIsA ? contact.a : contact.b;
  const ColliderSide& wallSide = bodyIsA ? contact.b : contact.a;
  EXPECT_EQ(bodySide.collider, bodyCollider);
  EXPECT_EQ(bodySide.owner, kBodyOwner);
  EXPECT_EQ(bodySide.body, body);
  EXPECT_EQ(bodySide.bodyOwner, kBodyOwner);
  EXPECT_EQ(wallSide.collider, wall);
  EXPECT_EQ(wallSide.owner, kWallOwner);
  EXPECT_TRUE(wallSide.body.isNull());
  // The normal points from b toward a: from the wall toward the body when the body is a.
  const vec3 towardBody = bodyIsA ? vec3(-1, 0, 0) : vec3(1, 0, 0);
  EXPECT_GT(glm::dot(contact.normal, towardBody), 0.9f);
  EXPECT_NEAR(contact.point.x, 9.5f, 0.35f);

  // Pressed against the wall for a second: still touching, nothing new.
  for (int i = 0; i < 50; ++i) {
    world.addForce(body, {5, 0, 0}, ForceMode::Acceleration);
    run(1);
  }
  EXPECT_EQ(contactsBetween(bodyCollider, wall), 1);

  // Apart, then touching again: a new contact.
  world.setPose(body, Pose{{0, 1, 0}});
  world.setVelocity(body, vec3(0));
  run(2);
  world.setPose(body, Pose{{9.2f, 1, 0}});
  run(1);
  EXPECT_EQ(contactsBetween(bodyCollider, wall), 2);
}

TEST_F(ContactEventsTest, RelativeVelocityIsTheApproachBeforeTheStepStoppedIt) {
  world.setVelocity(body, {20, 0, 0});
  run(40);
  ASSERT_EQ(contacts.size(), 1u);
  const ContactBegin& contact = contacts[0];
  const float sign = contact.a.collider == bodyCollider ? 1.0f : -1.0f;
  EXPECT_NEAR(contact.relativeVelocity.x * sign, 20, 0.5f);
}

TEST_F(ContactEventsTest, StaticMovedIntoSleepingBodyWakesItAndReportsOnce) {
  BodySettings grounded;
  const BodyId sleeper = addDynamicBox({-20, 0.5f, 0}, 33, grounded);
  addGround();
  runSeconds(4);
  ASSERT_TRUE(world.isSleeping(sleeper));
  contacts.clear();
  world.setPose(wall, Pose{{-20, 1, 0.8f}});  // moved onto the resting box
  run(3);
  EXPECT_EQ(contactsBetween(world.colliders(sleeper)[0], wall), 1);
  EXPECT_FALSE(world.isSleeping(sleeper));
}

TEST_F(ContactEventsTest, KinematicAgainstStaticRaisesNothing) {
  world.setKinematic(body, true);
  world.setPose(body, Pose{{9.2f, 1, 0}});
  run(3);
  EXPECT_TRUE(contacts.empty());
}

TEST_F(ContactEventsTest, KinematicPushingDynamicRaisesAContact) {
  world.setKinematic(body, true);
  BodySettings floating;
  floating.useGravity = false;
  const BodyId crate = addDynamicBox({3, 1, 0}, 44, floating);
  for (int i = 0; i < 30; ++i) {
    world.setPose(body, Pose{{0.1f * static_cast<float>(i), 1, 0}});
    run(1);
  }
  EXPECT_EQ(contactsBetween(bodyCollider, world.colliders(crate)[0]), 1);
  EXPECT_GT(world.velocity(crate).x, 0.5f);  // shoved, not just reported
}

TEST_F(ContactEventsTest, DisabledColliderDropsOutAndReportsAgainWhenEnabled) {
  world.setPose(body, Pose{{9.2f, 1, 0}});
  world.setVelocity(body, vec3(0));
  run(1);
  ASSERT_EQ(contactsBetween(bodyCollider, wall), 1);
  world.setEnabled(wall, false);
  world.setPose(body, Pose{{9.6f, 1, 0}});  // deep inside where the wall was
  run(3);
  EXPECT_EQ(contactsBetween(bodyCollider, wall), 1);
  world.setEnabled(wall, true);
  run(1);
  EXPECT_EQ(contactsBetween(bodyCollider, wall), 2);
}

TEST_F(ContactEventsTest, CompoundBodyReportsTheChildThatTouched) {
  // A second box on the same body, 3 units ahead along x: it reaches the wall first.
  BoxDesc nose;
  nose.owner = 55;
  const ColliderId noseCollider = world.addBox(nose);
  world.attach(body, noseCollider, Pose{{3, 0, 0}});
  world.setPose(body, Pose{{6.2f, 1, 0}});
  run(1);
  EXPECT_EQ(contactsBetween(noseCollider, wall), 1);
  EXPECT_EQ(contactsBetween(bodyCollider, wall), 0);
  ASSERT_EQ(contacts.size(), 1u);
  const ColliderSide& noseSide =
      contacts[0].a.collider == noseCollider ? contacts[0].a : contacts[0].b;
  EXPECT_EQ(noseSide.owner, 55u);
  EXPECT_EQ(noseSide.bodyOwner, kBodyOwner);
}

using MovedStaticTest = PhysicsTest;

// Traffic driving along a row of more resting bodies than are checked one by one: the broadphase
// boxes of moved colliders reach ahead of them, but only a body the driver really touches wakes.
TEST_F(MovedStaticTest, DrivenPastManySleepersItWakesOnlyTheOneInItsWay) {
  addGround();
  BodySettings grounded;
  std::vector<BodyId> beside;
  beside.reserve(40);
  for (int i = 0; i < 40; ++i) {
    // Dropped a little so they settle; 0.3 clear of the lane's edge at z = -0.5.
    beside.push_back(
        addDynamicBox({-40 + 2.0f * static_cast<float>(i), 0.6f, -1.3f}, 100, grounded));
  }
  const BodyId inTheWay = addDynamicBox({40, 0.6f, 0}, 200, grounded);
  runSeconds(4);
  for (const BodyId body : beside) ASSERT_TRUE(world.isSleeping(body));
  ASSERT_TRUE(world.isSleeping(inTheWay));

  const ColliderId car = addStaticBox({-45, 0.5f, 0});
  contacts.clear();
  std::vector<bool> woken(beside.size(), false);  // a woken body would soon sleep again
  for (int step = 0; step <= 420; ++step) {
    world.setPose(car, Pose{{-45 + 0.2f * static_cast<float>(step), 0.5f, 0}});
    run(1);
    for (std::size_t i = 0; i < beside.size(); ++i)
      if (!world.isSleeping(beside[i])) woken[i] = true;
  }
  EXPECT_EQ(std::count(woken.begin(), woken.end(), true), 0);
  EXPECT_FALSE(world.isSleeping(inTheWay));
  EXPECT_EQ(contactsBetween(world.colliders(inTheWay)[0], car), 1);
}

}  // namespace
}  // namespace eng::test
