// Bodies fall, land and come to rest where the ground says.

#include "physics_fixture.h"

namespace eng::test {
namespace {

struct RestCase {
  const char* name;
  vec3 size;
  bool meshGround;
};

class RestingTest : public PhysicsTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestingTest, DroppedBoxRestsOnTopOfTheGround) {
  const RestCase& c = GetParam();
  if (c.meshGround) {
    // Two triangles spanning 200 x 200 at y = 0.
    world.addMesh({{-100, 0, -100}, {100, 0, -100}, {100, 0, 100}, {-100, 0, 100}},
                  {0, 2, 1, 0, 3, 2}, Pose{});
  } else {
    addGround();
  }
  const BodyId body = addDynamicBox({0, 3, 0}, 7, {}, c.size);
  runSeconds(3);
  const Pose rest = world.pose(body);
  EXPECT_NEAR(rest.position.y, c.size.y * 0.5f, 0.02f);
  EXPECT_NEAR(rest.position.x, 0, 0.05f);
  EXPECT_NEAR(rest.position.z, 0, 0.05f);
  EXPECT_NEAR(glm::length(world.velocity(body)), 0, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Grounds, RestingTest,
                         ::testing::Values(RestCase{"UnitBoxOnSlab", vec3(1), false},
                                           RestCase{"FlatCrateOnSlab", {2, 0.4f, 2}, false},
                                           RestCase{"TallPostOnSlab", {0.5f, 3, 0.5f}, false},
                                           RestCase{"UnitBoxOnMesh", vec3(1), true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, OffsetColliderCentreRestsAtItsOwnHeight) {
  addGround();
  // A collider whose box sits 1 above the object's origin: the object rests 1 below the box.
  BoxDesc box;
  box.centre = {0, 1, 0};
  box.pose.position = {0, 4, 0};
  const ColliderId collider = world.addBox(box);
  const ColliderId colliders[] = {collider};
  const BodyId body = world.addBody(colliders, box.pose);
  runSeconds(3);
  EXPECT_NEAR(world.pose(body).position.y, 0.5f - 1.0f, 0.02f);
  EXPECT_NEAR(world.pose(collider).position.y, 0.5f - 1.0f, 0.02f);
}

TEST_F(PhysicsTest, OneStepIsExactlyOneStepOfFreeFall) {
  const BodyId body = addDynamicBox({0, 10, 0});
  world.step(0.02f);
  // Semi-implicit Euler: v = g dt, then x += v dt.
  EXPECT_NEAR(world.velocity(body).y, -9.81f * 0.02f, 1e-5f);
  EXPECT_NEAR(world.pose(body).position.y, 10 - 9.81f * 0.02f * 0.02f, 1e-5f);
  world.step(0.01f);
  EXPECT_NEAR(world.velocity(body).y, -9.81f * 0.03f, 1e-5f);
}

TEST_F(PhysicsTest, FastPropDoesNotTunnelThroughTheMeshGround) {
  // A knocked prop coming down at 80 units a second covers 1.6 units a step: more than its size.
  world.addMesh({{-100, 0, -100}, {100, 0, -100}, {100, 0, 100}, {-100, 0, 100}},
                {0, 2, 1, 0, 3, 2}, Pose{});
  const BodyId prop = addDynamicBox({0, 3, 0}, 0, {}, vec3(0.5f));
  world.setVelocity(prop, {0, -80, 0});
  runSeconds(1);
  EXPECT_NEAR(world.pose(prop).position.y, 0.25f, 0.05f);
}

}  // namespace
}  // namespace eng::test
