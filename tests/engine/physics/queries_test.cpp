// Ray casts, overlap queries and the layer table.

#include "physics_fixture.h"

namespace eng::test {
namespace {

// Checks ray casts, overlap queries, layer rules and the debug view against small scenes with
// known distances. The fixture lines up a trigger, a debris box on layer 15 and a wall along z,
// each 1 thick, so a ray from the origin at y = 2 meets faces at 4.5, 9.5 and 19.5. Query tests
// read this scene without stepping, since colliders can be found as soon as they are added. The
// tests on the plain fixture build their own scene, and only the layer test steps the world.
class QueriesTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    ground = addGround(1);
    trigger = addStaticBox({0, 2, 5}, {4, 4, 1}, 2, true, 0);
    debris = addStaticBox({0, 2, 10}, {4, 4, 1}, 3, false, 15);
    wall = addStaticBox({0, 2, 20}, {4, 4, 1}, 4, false, 0);
  }
  ColliderId ground, trigger, debris, wall;
};

TEST_F(QueriesTest, RayCastSkipsTriggersAndMaskedLayers) {
  struct Case {
    const char* name;
    LayerMask mask;
    float maxDistance;
    std::optional<ColliderId> expected;
    float distance;
  };
  // Every layer except bit 15, the one the debris is on.
  const LayerMask notDebris = kAllLayers & ~(1u << 15);
  const Case cases[] = {
      {"first solid is the debris", kAllLayers, 100, debris, 9.5f},
      {"debris masked out", notDebris, 100, wall, 19.5f},
      {"too short", notDebris, 19, std::nullopt, 0},
      {"nothing in the mask", 0, 100, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    // The direction has length 2, yet distances are expected in world units: the debris is 9.5
    // away, not 4.75.
    const auto hit = world.rayCast({0, 2, 0}, {0, 0, 2}, c.maxDistance, c.mask);
    ASSERT_EQ(hit.has_value(), c.expected.has_value()) << c.name;
    if (!hit) continue;
    EXPECT_EQ(hit->collider, *c.expected) << c.name;
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.name;
    EXPECT_NEAR(hit->point.z, c.distance, 1e-3f) << c.name;
    EXPECT_NEAR(hit->normal.z, -1, 1e-3f) << c.name;
  }
}

TEST_F(QueriesTest, RayCastAllListsEverySolidAlongTheRayNearestFirst) {
  struct Case {
    const char* name;
    LayerMask mask;
    float maxDistance;
    std::vector<ColliderId> expected;
  };
  const LayerMask notDebris = kAllLayers & ~(1u << 15);
  const Case cases[] = {
      {"debris and wall, not the trigger", kAllLayers, 100, {debris, wall}},
      {"debris masked out", notDebris, 100, {wall}},
      {"too short for the wall", kAllLayers, 15, {debris}},
      {"nothing in reach", kAllLayers, 5, {}},
  };
  for (const Case& c : cases) {
    std::vector<ColliderId> found;
    float last = 0;
    for (const RayHit& hit : world.rayCastAll({0, 2, 0}, {0, 0, 3}, c.maxDistance, c.mask)) {
      // Starting from 0, the strict comparison demands rising distances, so a wrong order or a
      // repeated hit fails.
      found.push_back(hit.collider);
      EXPECT_GT(hit.distance, last) << c.name;
      EXPECT_NEAR(hit.point.z, hit.distance, 1e-3f) << c.name;
      EXPECT_NEAR(hit.normal.z, -1, 1e-3f) << c.name;
      last = hit.distance;
    }
    EXPECT_EQ(found, c.expected) << c.name;
  }
  // Each collider once, where the ray enters it: a mesh crossed through reports one hit.
  const ColliderId slab = world.addMesh({{-5, 0, 30},
                                         {5, 0, 30},
                                         {5, 5, 30},
                                         {-5, 5, 30},
                                         {-5, 0, 31},
                                         {5, 0, 31},
                                         {5, 5, 31},
                                         {-5, 5, 31}},
                                        {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7}, Pose{}, 0, 9);
  const auto through = world.rayCastAll({0, 2, 25}, {0, 0, 1}, 20);
  ASSERT_EQ(through.size(), 1u);
  EXPECT_EQ(through[0].collider, slab);
  EXPECT_NEAR(through[0].distance, 5, 1e-3f);
}

TEST_F(QueriesTest, RayCastHitsTheRightChildOfACompound) {
  const BodyId body = addDynamicBox({10, 0.5f, 0}, 7);
  BoxDesc top;
  top.owner = 8;
  const ColliderId topCollider = world.addBox(top);
  // The pose is relative to the body at (10, 0.5, 0), which puts this box's centre at y = 2.5,
  // level with the first ray.
  world.attach(body, topCollider, Pose{{0, 2, 0}});
  const auto high = world.rayCast({0, 2.5f, 0}, {1, 0, 0}, 50);
  ASSERT_TRUE(high);
  EXPECT_EQ(high->collider, topCollider);
  EXPECT_EQ(high->body, body);
  const auto low = world.rayCast({0, 0.5f, 0}, {1, 0, 0}, 50);
  ASSERT_TRUE(low);
  EXPECT_EQ(low->collider, world.colliders(body)[0]);
}

TEST_F(QueriesTest, OverlapsFindCollidersInsideTheVolume) {
  // The debris face is 1.5 away and within 1.9; the trigger's back is 2.5 away and the ground 3.
  EXPECT_EQ(world.overlapSphere({0, 3, 8}, 1.9f), (std::vector<ColliderId>{debris}));
  // The ground is 4 below and stays out of reach at 3.6, while the trigger is now near enough and
  // is asked for.
  EXPECT_EQ(world.overlapSphere({0, 4, 8}, 3.6f, kAllLayers, TriggerQuery::Include),
            (std::vector<ColliderId>{trigger, debris}));
  // The sizes are half extents, so the box runs from z = 9.8 to 20.2 and overlaps the debris as
  // well; the layer 0 mask leaves just the wall.
  EXPECT_EQ(world.overlapBox({0, 2, 15}, {1, 1, 5.2f}, {1, 0, 0, 0}, 1u << 0),
            (std::vector<ColliderId>{wall}));
  EXPECT_EQ(world.overlapBox({0, -0.1f, 50}, vec3(1)), (std::vector<ColliderId>{ground}));
  EXPECT_TRUE(world.overlapSphere({0, 2, 15}, 1).empty());
}

TEST_F(PhysicsTest, LayerTableStopsCollisionsAndTheirEvents) {
  const ColliderId ground = addGround();
  world.setLayersCollide(0, 15, false);
  const BodyId ghost = addDynamicBox({0, 3, 0});
  // Stays on layer 0 as the control: it must land and report its contact while the ghost falls
  // through.
  const BodyId crate = addDynamicBox({5, 3, 0});
  world.setLayer(world.colliders(ghost)[0], 15);
  runSeconds(2);
  EXPECT_LT(world.pose(ghost).position.y, -5);  // fell through the ground
  EXPECT_NEAR(world.pose(crate).position.y, 0.5f, 0.02f);
  EXPECT_EQ(contactsBetween(world.colliders(ghost)[0], ground), 0);
  EXPECT_EQ(contactsBetween(world.colliders(crate)[0], ground), 1);
  EXPECT_EQ(world.layer(world.colliders(ghost)[0]), 15);
}

TEST_F(PhysicsTest, DebugViewShowsEveryEnabledColliderByKind) {
  addGround();
  addStaticBox({0, 5, 0}, vec3(2), 0, true);
  const ColliderId hidden = addStaticBox({9, 5, 0});
  world.setEnabled(hidden, false);
  addDynamicBox({3, 5, 0}, 0, {}, {1, 2, 3});
  world.addMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2},
                Pose{{0, 1, 0}, {1, 0, 0, 0}, vec3(2)});
  const DebugView view = world.debugView();
  // Four boxes were added, but the disabled one is left out; the rest appear in the order they
  // were added.
  ASSERT_EQ(view.boxes.size(), 3u);
  EXPECT_EQ(view.boxes[0].kind, DebugKind::Static);
  EXPECT_EQ(view.boxes[1].kind, DebugKind::Trigger);
  EXPECT_EQ(view.boxes[2].kind, DebugKind::Dynamic);
  EXPECT_EQ(view.boxes[2].halfExtents, vec3(0.5f, 1, 1.5f));
  EXPECT_EQ(view.boxes[2].centre, vec3(3, 5, 0));
  EXPECT_EQ(view.boxes[1].colour, debugColour(DebugKind::Trigger));
  ASSERT_EQ(view.meshes.size(), 1u);
  // Vertices come out in world space: (1, 0, 0) scaled by 2 and raised by 1.
  EXPECT_EQ(view.meshes[0].triangles[1], vec3(2, 1, 0));
}

TEST_F(PhysicsTest, BadMeshIsRefusedWithAnError) {
  // Without this, a message left by an earlier test could satisfy the check below.
  clearLog();
  // Index 2 is out of range for two vertices, so no collider is made and the id is null.
  EXPECT_TRUE(world.addMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2}, Pose{}).isNull());
  EXPECT_TRUE(logContains("physics: [mesh collider]"));
}

}  // namespace
}  // namespace eng::test
