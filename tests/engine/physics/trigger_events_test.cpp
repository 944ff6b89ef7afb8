// Trigger enter events: every collider that starts overlapping a trigger, bodies or not.

#include "physics_fixture.h"

namespace eng::test {
namespace {

TEST_F(PhysicsTest, GrowingStaticTriggerReportsEachStaticColliderOnce) {
  // A hydrant's blast: a solid prop turns into a trigger and grows over bodiless neighbours.
  const ColliderId blast = addStaticBox({0, 0.5f, 0}, vec3(1), 1);
  // The sizes are full widths, so a blast of size s reaches s / 2 from its centre. It touches
  // near, whose face is at x = 1.5, at size 3, and far, whose face is at z = -3.5, at size 7. The
  // last size, 10, reaches 5, well short of beyond at 11.5.
  const ColliderId near = addStaticBox({2, 0.5f, 0}, vec3(1), 2);
  const ColliderId far = addStaticBox({0, 0.5f, -4}, vec3(1), 3);
  const ColliderId beyond = addStaticBox({12, 0.5f, 0}, vec3(1), 4);
  run(2);
  world.setTrigger(blast, true);
  for (float size = 1; size <= 10; size += 1) {
    world.setBox(blast, vec3(0), vec3(size));
    run(2);
  }
  EXPECT_EQ(triggerEntersOf(blast, near), 1);
  EXPECT_EQ(triggerEntersOf(blast, far), 1);
  EXPECT_EQ(triggerEntersOf(blast, beyond), 0);
  // One event for each neighbour reached, although the blast goes on covering near for several
  // more sizes; near is met first, so its event comes first.
  ASSERT_EQ(triggers.size(), 2u);
  EXPECT_EQ(triggers[0].trigger.owner, 1u);
  EXPECT_EQ(triggers[0].other.owner, 2u);
  EXPECT_TRUE(contacts.empty());  // static pairs and triggers never make contacts
}

TEST_F(PhysicsTest, TeleportedStaticTriggerReportsWhatItLandsOn) {
  const ColliderId trigger = addStaticBox({0, 0.5f, 0}, vec3(2), 1, true);
  const ColliderId prop = addStaticBox({30, 0.5f, 0}, vec3(1), 2);
  run(2);
  world.setPose(trigger, Pose{{30, 0.5f, 0}});
  run(3);
  EXPECT_EQ(triggerEntersOf(trigger, prop), 1);
  world.setPose(trigger, Pose{{0, 0.5f, 0}});
  // These steps away from the prop let the overlap end, so landing on it again counts as a new
  // enter.
  run(2);
  world.setPose(trigger, Pose{{30.5f, 0.5f, 0}});
  run(2);
  EXPECT_EQ(triggerEntersOf(trigger, prop), 2);
}

TEST_F(PhysicsTest, ProjectileTriggerOnKinematicBodyReportsEachPropOnItsWay) {
  // A pooled projectile: a kinematic body carrying only a trigger, moved by code each step.
  BoxDesc shell;
  shell.size = vec3(0.3f);
  shell.trigger = true;
  shell.owner = 9;
  const ColliderId shellCollider = world.addBox(shell);
  const ColliderId parts[] = {shellCollider};
  BodySettings kinematic;
  kinematic.kinematic = true;
  const BodyId projectile = world.addBody(parts, Pose{{0, 1, 0}}, kinematic, 90);
  const ColliderId light = addStaticBox({10, 1, 0}, {0.4f, 6, 0.4f}, 5);
  const ColliderId wall = addStaticBox({20, 1, 0}, {1, 4, 4}, 6);
  // The light spans x = 9.8 to 10.2, so the 0.3 wide shell overlaps it only with its centre
  // between 9.65 and 10.35. That is narrower than the 0.75 stride: step 13 hits it at 9.75, and
  // another stride or start could jump over it. The wall is overlapped on steps 26 and 27, at 19.5
  // and 20.25, and still gives one enter.
  for (int i = 1; i <= 40; ++i) {
    world.setPose(projectile, Pose{{0.75f * static_cast<float>(i), 1, 0}});
    run(1);
  }
  EXPECT_EQ(triggerEntersOf(shellCollider, light), 1);
  EXPECT_EQ(triggerEntersOf(shellCollider, wall), 1);
  ASSERT_FALSE(triggers.empty());
  EXPECT_EQ(triggers[0].trigger.body, projectile);
  // The body's owner, 90, is reported apart from the shell collider's own 9.
  EXPECT_EQ(triggers[0].trigger.bodyOwner, 90u);
  EXPECT_TRUE(contacts.empty());
}

TEST_F(PhysicsTest, BodyFallingThroughTriggerEntersOnceAndOnlyTouchesTheGround) {
  const ColliderId ground = addGround();
  // The zone spans y = 2 to 4, and the crate at rest reaches only y = 1, so it has passed right
  // through by the end.
  const ColliderId zone = addStaticBox({0, 3, 0}, {4, 2, 4}, 1, true);
  const BodyId crate = addDynamicBox({0, 8, 0}, 2);
  runSeconds(3);
  const ColliderId crateCollider = world.colliders(crate)[0];
  EXPECT_EQ(triggerEntersOf(zone, crateCollider), 1);
  EXPECT_EQ(contactsBetween(crateCollider, ground), 1);
  EXPECT_EQ(contacts.size(), 1u);
  EXPECT_NEAR(world.pose(crate).position.y, 0.5f, 0.02f);  // fell through the trigger
}

TEST_F(PhysicsTest, LayerTableStopsTriggerOverlaps) {
  world.setLayersCollide(3, 4, false);
  const ColliderId trigger = addStaticBox({0, 0.5f, 0}, vec3(1), 1, true, 3);
  const ColliderId masked = addStaticBox({2, 0.5f, 0}, vec3(1), 2, false, 4);
  const ColliderId seen = addStaticBox({-2, 0.5f, 0}, vec3(1), 3, false, 5);
  // Growing to 6 reaches 3 either side, over both neighbours at once, so only the layer table can
  // tell them apart.
  world.setBox(trigger, vec3(0), vec3(6));
  run(2);
  EXPECT_EQ(triggerEntersOf(trigger, masked), 0);
  EXPECT_EQ(triggerEntersOf(trigger, seen), 1);
  // Switching the pair back on re-sorts the existing overlap.
  world.setLayersCollide(3, 4, true);
  run(2);
  EXPECT_EQ(triggerEntersOf(trigger, masked), 1);
}

}  // namespace
}  // namespace eng::test
