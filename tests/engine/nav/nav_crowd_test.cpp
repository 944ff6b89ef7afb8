/*
 * Drives NavCrowd step by step at 60 updates per second and checks how its agents walk, brake,
 * turn, stop and leave. A test bakes a small world, builds a crowd on that mesh, adds an agent and
 * sets a destination; nothing moves until update is called. Queries between updates then show
 * position, velocity, yaw and remaining distance. The mesh is declared before the crowd in each
 * test and so outlives it. Bounds on time and distance follow from a cruising speed of 3.5 and an
 * acceleration of 8.
 */
#include "engine/nav/nav_crowd.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/nav/nav_fixtures.h"

namespace {

using eng::NavAgentId;
using eng::NavCrowd;
using eng::NavMesh;

constexpr float kDt = 1.0f / 60.0f;

class NavCrowdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    eng::clearLog();
  }

  // Steps until the agent has arrived or the time is up; returns the seconds taken.
  static float runUntilArrived(NavCrowd& crowd, NavAgentId id, float limit) {
    float t = 0.0f;
    // The time limit keeps a stuck agent from hanging the test. Running out is not reported here,
    // so callers check arrived themselves.
    while (t < limit && !crowd.arrived(id)) {
      crowd.update(kDt);
      t += kDt;
    }
    return t;
  }

  static void run(NavCrowd& crowd, float seconds) {
    // Rounded, because the float quotient may land just under a whole number: 1 second must give
    // 60 steps, not 59.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kDt)); ++i) crowd.update(kDt);
  }
};

// The footprint of the wall in wallWorld, without the agent radius. Height is ignored.
bool insideWall(glm::vec3 p) {
  return std::abs(p.x) < 10.0f && std::abs(p.z) < 0.5f;
}

// The agent may rest at most max(stoppingDistance, 0.05) + overshoot from the goal: 0.07 for the
// first case below, 2.02 for the second and 2.8 for the third. Coasting from 3.5 at a deceleration
// of 8 takes 3.5^2 / 16 = 0.77 units, hence 0.8 without braking.
struct ArrivalCase {
  float stoppingDistance;
  bool autoBraking;
  float overshoot;  // how far past the stopping distance it may come to rest
};

class NavCrowdArrivalTest : public NavCrowdTest,
                            public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(NavCrowdArrivalTest, WalksAroundTheWallAndEndsWithinStoppingDistance) {
  NavMesh mesh = NavMesh::bake(navtest::wallWorld());
  NavCrowd crowd(mesh);
  eng::NavAgentParams params;
  params.stoppingDistance = GetParam().stoppingDistance;
  params.autoBraking = GetParam().autoBraking;
  const std::optional<NavAgentId> id = crowd.addAgent({0, 0, -10}, params);
  ASSERT_TRUE(id);
  const glm::vec3 goal{0, 0, 10};
  ASSERT_TRUE(crowd.setDestination(*id, goal));
  EXPECT_TRUE(crowd.hasPath(*id));

  // Known at once, along the path around the wall rather than straight through it.
  float remaining = crowd.remainingDistance(*id);
  EXPECT_NEAR(remaining, mesh.findPath({0, 0, -10}, goal)->length, 0.5f);
  EXPECT_GT(remaining, 28.0f);

  float t = 0.0f;
  while (t < 20.0f && !crowd.arrived(*id)) {
    crowd.update(kDt);
    t += kDt;
    // Checked after each step, since a shortcut through the wall would not show in the final
    // position.
    ASSERT_FALSE(insideWall(crowd.position(*id))) << "t=" << t;
    const float now = crowd.remainingDistance(*id);
    // The distance may only shrink, apart from a small tolerance. A jump upward would mean the
    // agent had switched to a longer route.
    ASSERT_LE(now, remaining + 0.05f) << "t=" << t;
    remaining = now;
  }
  ASSERT_TRUE(crowd.arrived(*id)) << "still " << remaining << " to go";
  // Exactly zero even when the agent rests 2 units short: once it has arrived, the gap left by the
  // stopping distance doesn't count.
  EXPECT_EQ(crowd.remainingDistance(*id), 0.0f);
  EXPECT_LT(t, 14.0f);  // ~30 units at 3.5 per second, with braking
  run(crowd, 2.0f);     // settle: an agent without braking coasts on a little
  const float limit = std::max(GetParam().stoppingDistance, 0.05f) + GetParam().overshoot;
  EXPECT_LE(glm::distance(crowd.position(*id), goal), limit);
  EXPECT_LT(glm::length(crowd.velocity(*id)), 0.01f);
  // Arriving doesn't drop the path.
  EXPECT_TRUE(crowd.hasPath(*id));
}

INSTANTIATE_TEST_SUITE_P(StoppingDistances, NavCrowdArrivalTest,
                         ::testing::Values(ArrivalCase{0.0f, true, 0.02f},
                                           ArrivalCase{2.0f, true, 0.02f},
                                           ArrivalCase{2.0f, false, 0.8f}));

TEST_F(NavCrowdTest, AutoBrakingSlowsDownBeforeTheEnd) {
  NavMesh mesh = NavMesh::bake(navtest::openWorld());
  NavCrowd crowd(mesh);
  const NavAgentId id = *crowd.addAgent({0, 0, -20});
  crowd.setDestination(id, {0, 0, 20});
  float speedAt3 = -1.0f, speedAt10 = -1.0f;
  while (!crowd.arrived(id) && crowd.remainingDistance(id) > 0.5f) {
    crowd.update(kDt);
    const float left = crowd.remainingDistance(id), speed = glm::length(crowd.velocity(id));
    if (speedAt10 < 0.0f && left < 10.0f) speedAt10 = speed;
    if (speedAt3 < 0.0f && left < 0.3f) speedAt3 = speed;
  }
  // Braking from 3.5 takes about 0.77 units, so at 10 units out the agent must still be at full
  // speed.
  EXPECT_NEAR(speedAt10, 3.5f, 0.05f);  // cruising
  EXPECT_LT(speedAt3, 2.5f);            // v = sqrt(2 a d) = 2.2 at 0.3 units out
}

TEST_F(NavCrowdTest, StoppedAgentKeepsItsPathAndStaysUntilResumed) {
  NavMesh mesh = NavMesh::bake(navtest::wallWorld());
  NavCrowd crowd(mesh);
  const NavAgentId id = *crowd.addAgent({0, 0, -10});
  const glm::vec3 goal{0, 0, 10};
  crowd.setDestination(id, goal);
  // Covers about 10 of some 30 units, so the stop comes in the middle of the route.
  run(crowd, 3.0f);
  crowd.setStopped(id, true);
  EXPECT_TRUE(crowd.isStopped(id));
  run(crowd, 1.0f);  // brakes within 3.5 / 8 s
  // Taken after the braking second; earlier, the agent would still be rolling and the comparison
  // below would fail.
  const glm::vec3 held = crowd.position(id);
  const float remaining = crowd.remainingDistance(id);
  run(crowd, 3.0f);
  EXPECT_LT(glm::distance(crowd.position(id), held), 1e-3f);
  EXPECT_NEAR(crowd.remainingDistance(id), remaining, 1e-3f);
  // Proves that the agent stands still because it was stopped, not because it had arrived.
  EXPECT_GT(remaining, 5.0f);
  EXPECT_TRUE(crowd.hasPath(id));

  crowd.setStopped(id, false);
  run(crowd, 0.5f);
  // Half a second from rest gives about 0.77 units of speeding up plus 0.2 at full speed, well
  // above the bound.
  EXPECT_GT(glm::distance(crowd.position(id), held), 0.5f);
  runUntilArrived(crowd, id, 20.0f);
  EXPECT_TRUE(crowd.arrived(id));
  EXPECT_LE(glm::distance(crowd.position(id), goal), 0.1f);
}

// The shorter way round between two headings, from 0 to 180 degrees. From 350 to 10 the difference
// is -340, which remainder turns into 20.
float turnBetween(float from, float to) {
  return std::abs(std::remainder(to - from, 360.0f));
}

TEST_F(NavCrowdTest, TurnSpeedLimitsHowFastTheFacingTurns) {
  NavMesh mesh = NavMesh::bake(navtest::openWorld());
  for (const float angularSpeed : {90.0f, 360.0f}) {
    SCOPED_TRACE(angularSpeed);
    NavCrowd crowd(mesh);
    eng::NavAgentParams params;
    params.angularSpeed = angularSpeed;
    const NavAgentId id = *crowd.addAgent({0, 0, 0}, params);
    // A turn of exactly half a circle, the longest there is, so the time it takes measures the
    // turn speed.
    crowd.setYaw(id, 0.0f);  // facing +Z, walking off toward -Z
    crowd.setDestination(id, {0, 0, -20});
    float t = 0.0f, previous = 0.0f, facedAt = -1.0f;
    while (t < 4.0f) {
      crowd.update(kDt);
      t += kDt;
      const float yaw = crowd.yaw(id);
      ASSERT_GE(yaw, 0.0f);
      ASSERT_LT(yaw, 360.0f);
      // One step may turn at most 1.5 degrees at 90 per second and 6 at 360. turnBetween keeps a
      // crossing of 0 from looking like a huge turn.
      ASSERT_LE(turnBetween(previous, yaw), angularSpeed * kDt + 1e-3f) << "t=" << t;
      if (facedAt < 0.0f && turnBetween(yaw, 180.0f) < 1.0f) facedAt = t;
      previous = yaw;
    }
    ASSERT_GE(facedAt, 0.0f);
    // Turning 179 degrees at 90 per second takes 1.99 s, so the facing may not be reached before
    // about 1.97 s, nor after 2.25 s. The extra quarter second leaves room for getting under way.
    EXPECT_GE(facedAt, 179.0f / angularSpeed - kDt);
    EXPECT_LE(facedAt, 180.0f / angularSpeed + 0.25f);
  }
}

TEST_F(NavCrowdTest, DisabledAgentLeavesTheSimulationAndForgetsItsPath) {
  NavMesh mesh = NavMesh::bake(navtest::openWorld());
  NavCrowd crowd(mesh);
  const NavAgentId id = *crowd.addAgent({0, 0, 0});
  crowd.setDestination(id, {10, 0, 10});
  run(crowd, 1.0f);
  const glm::vec3 here = crowd.position(id);
  ASSERT_TRUE(crowd.setEnabled(id, false));
  EXPECT_FALSE(crowd.enabled(id));
  EXPECT_FALSE(crowd.hasPath(id));
  EXPECT_EQ(crowd.remainingDistance(id), 0.0f);
  // The id stays valid while disabled, but a destination is refused, not kept for later.
  EXPECT_FALSE(crowd.setDestination(id, {0, 0, 20}));
  run(crowd, 1.0f);
  EXPECT_EQ(crowd.position(id), here);

  ASSERT_TRUE(crowd.setEnabled(id, true));
  EXPECT_LT(glm::distance(crowd.position(id), here), 0.01f);
  EXPECT_FALSE(crowd.hasPath(id));
  // With the path gone, enabling alone must not set the agent walking again.
  run(crowd, 1.0f);
  EXPECT_LT(glm::distance(crowd.position(id), here), 0.01f);
  EXPECT_TRUE(crowd.setDestination(id, {0, 0, 20}));
  run(crowd, 1.0f);
  EXPECT_GT(glm::distance(crowd.position(id), here), 1.0f);
}

TEST_F(NavCrowdTest, ChasingAMovingDestinationKeepsRemainingDistanceTrue) {
  NavMesh mesh = NavMesh::bake(navtest::wallWorld());
  NavCrowd crowd(mesh);
  const NavAgentId id = *crowd.addAgent({0, 0, -10});
  for (int frame = 0; frame < 300; ++frame) {
    const float t = static_cast<float>(frame) * kDt;
    // Runs from x = -12 to about 8 at 4 units per second, faster than the agent, so the chase
    // doesn't end early.
    const glm::vec3 target{-12.0f + 4.0f * t, 0.0f, 12.0f};  // crosses behind the wall
    ASSERT_TRUE(crowd.setDestination(id, target));
    // Measured before update, so both lengths start from the same position and lead to the same
    // target.
    const float expected = mesh.findPath(crowd.position(id), target)->length;
    ASSERT_NEAR(crowd.remainingDistance(id), expected, 0.6f) << "frame " << frame;
    crowd.update(kDt);
  }
}

TEST_F(NavCrowdTest, DestinationOutOfReachIsRefusedAndThePathKept) {
  NavMesh mesh = NavMesh::bake(navtest::openWorld());
  NavCrowd crowd(mesh);
  const NavAgentId id = *crowd.addAgent({0, 0, 0});
  crowd.setDestination(id, {0, 0, 20});
  const float remaining = crowd.remainingDistance(id);
  // The first point lies far off the 60 x 60 ground, the second 50 units above it. Neither refusal
  // may disturb the path, its length or the stored destination.
  EXPECT_FALSE(crowd.setDestination(id, {200, 0, 200}));
  EXPECT_FALSE(crowd.setDestination(id, {0, 50, 0}));
  EXPECT_TRUE(crowd.hasPath(id));
  EXPECT_NEAR(crowd.remainingDistance(id), remaining, 1e-4f);
  EXPECT_LT(glm::distance(crowd.destination(id), glm::vec3(0, 0, 20)), 0.01f);
}

TEST_F(NavCrowdTest, AgentWalksOnlyTheAreasOfItsMask) {
  NavMesh mesh = NavMesh::bake(navtest::stripWorld());
  NavCrowd crowd(mesh);
  eng::NavAgentParams sidewalkOnly;
  // Area 1 covers x from 0 to 10. The goal at x = 13 is 3 units off and gets moved to the edge,
  // while the start at x = 15 further down is 5 units off and is refused.
  sidewalkOnly.areaMask = navtest::areaBit(1);
  const NavAgentId id = *crowd.addAgent({5, 0, 5}, sidewalkOnly);
  // On the road: the destination becomes the nearest sidewalk point.
  ASSERT_TRUE(crowd.setDestination(id, {13, 0, 30}));
  EXPECT_LE(crowd.destination(id).x, 10.05f);
  runUntilArrived(crowd, id, 20.0f);
  EXPECT_TRUE(crowd.arrived(id));
  EXPECT_NEAR(crowd.position(id).x, 10.0f, 0.6f);
  EXPECT_LE(crowd.position(id).x, 10.05f);
  EXPECT_FALSE(crowd.addAgent({15, 0, 5}, sidewalkOnly));  // no sidewalk within reach
}

TEST_F(NavCrowdTest, WarpMovesTheAgentAndDropsItsPath) {
  NavMesh mesh = NavMesh::bake(navtest::openWorld());
  NavCrowd crowd(mesh);
  const NavAgentId id = *crowd.addAgent({0, 0, 0});
  crowd.setDestination(id, {0, 0, 20});
  run(crowd, 1.0f);
  ASSERT_TRUE(crowd.warp(id, {-10, 0, -10}));
  EXPECT_LT(glm::distance(crowd.position(id), glm::vec3(-10, 0, -10)), 0.01f);
  EXPECT_FALSE(crowd.hasPath(id));
  EXPECT_EQ(crowd.velocity(id), glm::vec3(0.0f));
  // Reports failure when no mesh is near the target.
  EXPECT_FALSE(crowd.warp(id, {500, 0, 0}));
}

TEST_F(NavCrowdTest, RemovedAgentsIdsGoStale) {
  NavMesh mesh = NavMesh::bake(navtest::openWorld());
  eng::NavCrowdSettings settings;
  settings.maxAgents = 2;
  NavCrowd crowd(mesh, settings);
  const NavAgentId a = *crowd.addAgent({0, 0, 0});
  const NavAgentId b = *crowd.addAgent({5, 0, 0});
  EXPECT_FALSE(crowd.addAgent({10, 0, 0}));  // full
  crowd.removeAgent(a);
  // Removing twice must be harmless: a second release could free the slot again or lower the
  // count, which is checked at the end.
  crowd.removeAgent(a);
  EXPECT_FALSE(crowd.contains(a));
  const NavAgentId c = *crowd.addAgent({-5, 0, 0});
  // With two slots and b holding one, c has to take over a's slot. The ids must still differ, or
  // the old id would steer the new agent.
  EXPECT_EQ(c.slot, a.slot);
  EXPECT_NE(c, a);
  EXPECT_FALSE(crowd.setDestination(a, {0, 0, 10}));
  EXPECT_TRUE(crowd.contains(b));
  EXPECT_TRUE(crowd.contains(c));
  EXPECT_EQ(crowd.agentCount(), 2u);
}

}  // namespace
