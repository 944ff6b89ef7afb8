/*
 * Tests the rotation helpers and the transform hierarchy against results worked out by hand. The
 * Euler tests fix the conventions: angles in degrees, turns applied in the order Z, X, Y, and a
 * left-handed frame with forward on +Z. The transform tests rely on these while they set a pose in
 * local or world space and read it back in the other. Comparisons use a tolerance because the
 * poses pass through float rotations.
 */
#include <gtest/gtest.h>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"

namespace {

using eng::vec3;

// Compares axis by axis, so a failure names the component that is off; callers widen the tolerance
// for angles in degrees.
void expectNear(vec3 actual, vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Euler, AppliesZThenXThenY) {
  // Z 90 turns +X to +Y; X 90 then turns +Y to +Z; Y 90 then turns +Z to +X.
  const eng::quat q = eng::fromEuler({90, 90, 90});
  expectNear(q * vec3(1, 0, 0), vec3(1, 0, 0));
  // Each axis alone, against hand-computed left-handed turns.
  expectNear(eng::fromEuler({0, 90, 0}) * eng::kForward, vec3(1, 0, 0));
  // A positive X angle tips forward downwards, so looking up reads as an angle just below 360.
  expectNear(eng::fromEuler({90, 0, 0}) * eng::kForward, vec3(0, -1, 0));
  expectNear(eng::fromEuler({0, 0, 90}) * eng::kRight, vec3(0, 1, 0));
}

TEST(Euler, ReadsBackInZeroTo360) {
  struct Case {
    // Angles as given, which may be negative or above 360; the second triple is what reading them
    // back must give.
    vec3 set;
    vec3 read;
  };
  const Case cases[] = {
      {{0, -90, 0}, {0, 270, 0}}, {{10, 20, 30}, {10, 20, 30}}, {{-10, 370, -30}, {350, 10, 330}},
      {{0, 0, 0}, {0, 0, 0}},     {{45, 180, 0}, {45, 180, 0}}, {{300, 45, 200}, {300, 45, 200}},
  };
  for (const Case& c : cases) {
    const vec3 read = eng::toEuler(eng::fromEuler(c.set));
    for (int axis = 0; axis < 3; ++axis) {
      // Zero is allowed and 360 is not, so a full turn has to read as 0.
      EXPECT_GE(read[axis], 0.0f);
      EXPECT_LT(read[axis], 360.0f);
    }
    // Compare rotations, since several Euler triples name the same one.
    const eng::quat a = eng::fromEuler(read);
    const eng::quat b = eng::fromEuler(c.read);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1;
    // hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f)
        << c.set.x << "," << c.set.y << "," << c.set.z;
    // The angles must also match one by one, within 0.01 degrees, so an equal rotation written as
    // another triple fails.
    expectNear(read, c.read, 1e-2f);
  }
}

// The result is not wrapped: halfway from 350 to 10 is 350 + 10 = 360, and halfway from 10 to 350
// is 10 - 10 = 0. From 359 to -1 is a full turn, so the difference is 0 and the value stays 359.
// From 90 to 270 both ways are equal and the rising one is taken: 90 + 0.25 * 180 = 135.
TEST(Euler, LerpAngleGoesTheShorterWayRound) {
  struct Case {
    float from, to, t, expected;
  };
  const Case cases[] = {
      {10, 50, 0.5f, 30}, {350, 10, 0.5f, 360}, {10, 350, 0.5f, 0},
      {0, -5, 1, -5},     {359, -1, 1, 359},    {90, 270, 0.25f, 135},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(eng::lerpAngle(c.from, c.to, c.t), c.expected, 1e-4f) << c.from << " " << c.to;
  }
}

TEST(Transform, HierarchyLocalAndWorld) {
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  eng::GameObject& parent = eng::createObject(world, "parent");
  eng::GameObject& child = eng::createObject(world, "child", &parent.transform());
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  parent.transform().setLocalScale({2, 2, 2});
  child.transform().setLocalPosition({0, 0, 1});
  // Parent turned right: its forward is +X, scaled by 2.
  expectNear(child.transform().position(), {12, 0, 0});
  // The child has no rotation of its own, so its world angles are those of the parent.
  expectNear(child.transform().eulerAngles(), {0, 90, 0}, 1e-3f);

  child.transform().setPosition({10, 5, 0});
  // The world offset from the parent is (0, 5, 0); the turn about Y leaves it alone and the scale
  // of 2 halves it to 2.5.
  expectNear(child.transform().localPosition(), {0, 2.5f, 0});

  // Reparenting keeps the world pose by default.
  child.transform().setParent(nullptr);
  expectNear(child.transform().position(), {10, 5, 0});
  // With no parent left to supply the scale of 2, the child's local scale takes it over.
  expectNear(child.transform().localScale(), {2, 2, 2});
}

// Children placed in world space under a holder read the holder's inverse, which must follow
// every change above them: the holder's own, a grandparent's, and a new parent.
TEST(Transform, WorldPlacementFollowsEveryChangeAbove) {
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  eng::Transform& top = eng::createObject(world, "top").transform();
  eng::Transform& holder = eng::createObject(world, "holder", &top).transform();
  eng::Transform& walker = eng::createObject(world, "walker", &holder).transform();
  eng::Transform& other = eng::createObject(world, "other").transform();
  // Set before the first placement, so the holder's inverse differs from the identity from the
  // start.
  holder.setLocalPosition({5, 0, 0});
  other.setPosition({0, 0, 7});
  other.setEulerAngles({0, 90, 0});
  const vec3 target{1, 2, 3};
  // Places the walker at the same world point after each change. A stale inverse would give a
  // wrong local position, and reading the world position back would then miss the target.
  const auto placesAt = [&](const char* after) {
    SCOPED_TRACE(after);
    walker.setPosition(target);
    expectNear(walker.position(), target);
    // Also asks the holder directly, so its inverse must agree with the one used for the
    // placement.
    expectNear(holder.inverseTransformPoint(target), walker.localPosition());
  };
  placesAt("first placement");
  holder.setLocalPosition({-4, 1, 0});
  placesAt("holder moved");
  holder.setLocalScale({2, 1, 0.5f});
  placesAt("holder scaled");
  top.setEulerAngles({0, 45, 0});
  placesAt("grandparent turned");
  top.setPosition({3, 0, 3});
  placesAt("grandparent moved");
  // Passing false keeps the local pose, so the holder jumps in world space to its place under the
  // new parent.
  holder.setParent(&other, false);
  placesAt("holder under a new parent");
  // Passing true keeps the world pose instead, so the local values have to be worked out anew.
  holder.setParent(nullptr, true);
  placesAt("holder at the top");
}

TEST(Transform, LookAtTurnsForwardToTarget) {
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  eng::Transform& t = eng::createObject(world, "looker").transform();
  t.setPosition({1, 0, 1});
  // The target is 10 units along +Z from (1, 0, 1), so forward is a unit vector without the
  // distance in it.
  t.lookAt({1, 0, 11});
  expectNear(t.forward(), {0, 0, 1});
  t.lookAt({11, 0, 1});
  expectNear(t.forward(), {1, 0, 0});
  expectNear(t.eulerAngles(), {0, 90, 0}, 1e-3f);
  t.lookAt({1, 10, 11});  // 45 degrees up: X reads 315
  expectNear(t.eulerAngles(), {315, 0, 0}, 1e-3f);
  // Tilting up by 45 degrees leans the up vector back, towards -Z.
  expectNear(t.up(), glm::normalize(vec3(0, 1, -1)));
}

TEST(Transform, TravelsAlongLocalX) {
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  eng::Transform& t = eng::createObject(world, "dino").transform();
  t.setEulerAngles({0, 30, 0});
  t.translate({9, 0, 0});  // one second at 9 units per second, along its own +X
  const float r = glm::radians(30.0f);
  // A turn of 30 degrees about Y swings +X towards -Z, so 9 units end near (7.79, 0, -4.5).
  expectNear(t.position(), {9 * std::cos(r), 0, -9 * std::sin(r)});
  // In world space the step ignores the 30 degree turn and adds 1 to z alone.
  t.translate({0, 0, 1}, eng::Space::World);
  expectNear(t.position(), {9 * std::cos(r), 0, 1 - 9 * std::sin(r)});
}

TEST(Transform, RotateSelfAndWorld) {
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  eng::Transform& t = eng::createObject(world, "t").transform();
  t.setEulerAngles({90, 0, 0});
  // The world turn comes after the existing one: X 90 sends forward to -Y, and a turn about Y
  // leaves it there.
  t.rotate({0, 90, 0}, eng::Space::World);
  expectNear(t.forward(),
             eng::fromEuler({0, 90, 0}) * (eng::fromEuler({90, 0, 0}) * eng::kForward));
  eng::Transform& s = eng::createObject(world, "s").transform();
  s.setEulerAngles({90, 0, 0});
  // The self turn acts first: Y 90 sends forward to +X, and X 90 leaves it there, so the two
  // spaces give different results from the same angles.
  s.rotate({0, 90, 0}, eng::Space::Self);
  expectNear(s.forward(),
             eng::fromEuler({90, 0, 0}) * (eng::fromEuler({0, 90, 0}) * eng::kForward));
}

TEST(Transform, FindByPath) {
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  eng::GameObject& root = eng::createObject(world, "root");
  eng::GameObject& a = eng::createObject(world, "a", &root.transform());
  eng::GameObject& b = eng::createObject(world, "b", &a.transform());
  EXPECT_EQ(root.transform().find("a/b"), &b.transform());
  // Each part of the path names a direct child, so a grandchild is not found by its bare name.
  EXPECT_EQ(root.transform().find("b"), nullptr);
}

}  // namespace
