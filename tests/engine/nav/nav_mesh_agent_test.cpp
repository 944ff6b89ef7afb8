/*
 * Tests agents that walk their objects over a baked navigation mesh, in a scene of flat ground
 * split by a wall. Most tests build the scene, have the nav system rebuild its mesh, spawn an
 * agent, give it a destination and then step frames, comparing the object's transform with what
 * the agent reports. The order matters: until the mesh exists an agent cannot join it or accept a
 * destination. The later tests change something from outside, such as the transform, the active
 * state or the time scale, and check what survives of the path.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/nav/nav_fixtures.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/nav_system.h"

namespace {

namespace fs = std::filesystem;
constexpr float kAgentDt = 1.0f / 60.0f;

// A scene of marked geometry: 40 x 40 ground of area 0 with a wall across the middle, the
// ground's object moved so that its mesh is given in local space.
void buildWallScene(eng::World& world) {
  eng::GameObject& ground = eng::createObject(world, "Ground");
  ground.transform().setPosition({100, 0, 0});
  const eng::NavPiece floor = navtest::quad(-20, -20, 20, 20, 0);
  ground.addComponent<eng::NavSurface>(floor.positions, floor.indices, 0);
  eng::GameObject& wall = eng::createObject(world, "Wall");
  // The wall's object is not moved, so its box is in world coordinates. The shifted ground covers
  // x 80 to 120, which leaves a gap 10 wide at each end of the wall.
  const eng::NavPiece box = navtest::box({90, 0, -0.5f}, {110, 3, 0.5f});
  wall.addComponent<eng::NavSurface>(box.positions, box.indices, 0, false);
}

class NavMeshAgentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    // One test counts log lines, so each starts with an empty log.
    eng::clearLog();
    std::random_device seed;
    // The random suffix gives each test its own cache folder, so a mesh baked by one is not picked
    // up by another.
    cacheDir_ = fs::temp_directory_path() / ("stomp-nav-agent-" + std::to_string(seed()));
    system_ = &eng::addNavSystem(world_, cacheDir_);
  }
  void TearDown() override { fs::remove_all(cacheDir_); }

  // The position is set before the component is added, so an agent that joins at once does so from
  // the right place.
  eng::NavMeshAgent& spawnAgent(eng::vec3 at, const char* name = "Walker") {
    eng::GameObject& object = eng::createObject(world_, name);
    object.transform().setPosition(at);
    return object.addComponent<eng::NavMeshAgent>();
  }

  void run(float seconds) {
    // Rounded, not truncated: 0.5 s should give 30 frames even if the float division lands just
    // under 30.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kAgentDt)); ++i)
      eng::frame(world_, kAgentDt);
  }

  fs::path cacheDir_;
  // Must stay above world_, which is bound to it; members initialise in declaration order.
  const eng::WorldHandle ownedWorld_ = eng::makeWorld();
  eng::World& world_ = *ownedWorld_;
  eng::NavSystem* system_ = nullptr;
};

TEST_F(NavMeshAgentTest, AgentWaitsForTheBakeThenWalksItsObjectAroundTheWall) {
  buildWallScene(world_);
  eng::NavMeshAgent& agent = spawnAgent({100, 0, -10});
  EXPECT_FALSE(agent.isOnNavMesh());
  // A destination given before the bake is refused, not kept for later, so it is given again
  // below.
  EXPECT_FALSE(agent.setDestination({100, 0, 10}));

  system_->rebuild(world_);  // what a scene load does
  ASSERT_TRUE(system_->mesh().valid());
  ASSERT_TRUE(agent.isOnNavMesh());
  agent.setStoppingDistance(1.0f);
  ASSERT_TRUE(agent.setDestination({100, 0, 10}));
  // The straight line is only 20 long. Round a wall end it is about 13.8 + 1 + 13.8 = 28.6, so
  // more than 28 means the path avoids the wall.
  EXPECT_GT(agent.remainingDistance(), 28.0f);

  eng::Transform& body = agent.transform();
  float t = 0.0f;
  while (t < 20.0f && !agent.arrived()) {
    eng::frame(world_, kAgentDt);
    t += kAgentDt;
    const eng::vec3 p = body.position();
    // The wall's footprint, checked every frame so that a brief cut through a corner fails too.
    ASSERT_FALSE(std::abs(p.x - 100.0f) < 10.0f && std::abs(p.z) < 0.5f) << "t=" << t;
  }
  ASSERT_TRUE(agent.arrived());
  // Arrival reads as zero distance left, although the body may stand up to the stopping distance
  // of 1 from the goal.
  EXPECT_EQ(agent.remainingDistance(), 0.0f);
  EXPECT_LE(glm::distance(body.position(), eng::vec3(100, 0, 10)), 1.0f);
  // It faces the way it came in, round an end of the wall and back toward the middle, no
  // longer the +Z it started with.
  const eng::vec3 facing = body.forward();
  EXPECT_GT(facing.z, 0.0f);
  // Both ends of the wall are equally near, so the sign of x is left open.
  EXPECT_GT(std::abs(facing.x), 0.3f);
}

TEST_F(NavMeshAgentTest, SceneLoadBakesThroughTheCache) {
  eng::SceneRegistry scenes;
  scenes.add("City", buildWallScene);
  const eng::WorldHandle ownedWorld = eng::makeWorld(std::move(scenes));
  eng::World& world = *ownedWorld;
  // Added before the load, so that the system is there to bake when the scene arrives.
  eng::NavSystem& system = eng::addNavSystem(world, cacheDir_);
  eng::loadSceneNow(world, "City");
  ASSERT_TRUE(system.mesh().valid());
  EXPECT_EQ(system.mesh().source(), eng::NavMesh::Source::Baked);
  // The same geometry again, so the mesh comes from the cache folder instead of a second bake.
  eng::loadSceneNow(world, "City");
  EXPECT_EQ(system.mesh().source(), eng::NavMesh::Source::Cache);
}

TEST_F(NavMeshAgentTest, SwitchingTheAgentOffDropsItsPathAndBackOnRejoins) {
  buildWallScene(world_);
  system_->rebuild(world_);
  // At x = 85 the agent is clear of the wall, which starts at 90, and can walk straight ahead.
  eng::NavMeshAgent& agent = spawnAgent({85, 0, -10});
  agent.setDestination({85, 0, 10});
  run(1.0f);
  const eng::vec3 here = agent.transform().position();
  EXPECT_EQ(system_->crowd()->agentCount(), 1u);

  // Leaving and rejoining take effect within the call; no frame is run before the checks.
  agent.setEnabled(false);
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.remainingDistance(), 0.0f);
  EXPECT_EQ(system_->crowd()->agentCount(), 0u);
  run(1.0f);
  EXPECT_EQ(agent.transform().position(), here);

  agent.setEnabled(true);
  EXPECT_TRUE(agent.isOnNavMesh());
  // Rejoining does not bring the old destination back; it has to be set again.
  EXPECT_FALSE(agent.hasPath());
  EXPECT_LT(glm::distance(agent.transform().position(), here), 0.01f);

  // Deactivating the whole object takes the agent off the mesh just as disabling the component
  // does.
  agent.gameObject().setActive(false);
  EXPECT_FALSE(agent.isOnNavMesh());
  agent.gameObject().setActive(true);
  EXPECT_TRUE(agent.isOnNavMesh());
}

TEST_F(NavMeshAgentTest, MovingTheObjectMovesTheAgentAndKeepsItsDestination) {
  buildWallScene(world_);
  system_->rebuild(world_);
  eng::NavMeshAgent& agent = spawnAgent({85, 0, -10});
  agent.setDestination({85, 0, 10});
  run(0.5f);
  agent.transform().setPosition({115, 0, -15});  // a behaviour puts it elsewhere
  eng::frame(world_, kAgentDt);
  // The tolerance leaves room for a small step of walking in the same frame.
  EXPECT_LT(glm::distance(agent.transform().position(), eng::vec3(115, 0, -15)), 0.2f);
  EXPECT_TRUE(agent.hasPath());
  EXPECT_LT(glm::distance(agent.destination(), eng::vec3(85, 0, 10)), 0.01f);
  // The path now leads round the wall's other end.
  EXPECT_GT(agent.remainingDistance(), 30.0f);
}

TEST_F(NavMeshAgentTest, StoppedAgentsObjectCanBeTurnedByItsBehaviour) {
  buildWallScene(world_);
  system_->rebuild(world_);
  eng::NavMeshAgent& agent = spawnAgent({85, 0, -10});
  agent.setDestination({85, 0, 10});
  run(1.0f);
  agent.setStopped(true);
  // Gives the agent time to come to rest before its object is turned.
  run(1.0f);
  agent.transform().setEulerAngles({0, 270, 0});  // aims somewhere
  run(0.5f);
  EXPECT_NEAR(agent.transform().eulerAngles().y, 270.0f, 0.01f);
  EXPECT_TRUE(agent.isStopped());
  // Stopping pauses the walk but keeps the path, unlike disabling the agent.
  EXPECT_TRUE(agent.hasPath());
}

TEST_F(NavMeshAgentTest, CopiesJoinOnTheirOwnAndDestroyedAgentsLeave) {
  buildWallScene(world_);
  system_->rebuild(world_);
  eng::NavMeshAgent& agent = spawnAgent({85, 0, -10});
  agent.setSpeed(6.0f);
  agent.setDestination({85, 0, 10});
  eng::GameObject& copy = eng::instantiate(world_, agent.gameObject());
  eng::NavMeshAgent* copied = copy.getComponent<eng::NavMeshAgent>();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->isOnNavMesh());
  // Settings such as speed are copied, but the path is not, even though the source has one here.
  EXPECT_FALSE(copied->hasPath());
  EXPECT_EQ(copied->speed(), 6.0f);
  EXPECT_EQ(system_->crowd()->agentCount(), 2u);

  eng::destroy(world_, agent.gameObject());
  // The count is read after a frame has run, so the destruction has been carried out; agent must
  // not be used from here on.
  eng::frame(world_, kAgentDt);
  EXPECT_EQ(system_->crowd()->agentCount(), 1u);
}

TEST_F(NavMeshAgentTest, NothingMovesWhileTimeStands) {
  buildWallScene(world_);
  system_->rebuild(world_);
  eng::NavMeshAgent& agent = spawnAgent({85, 0, -10});
  agent.setDestination({85, 0, 10});
  run(0.5f);
  eng::timeOf(world_).setScale(0.0f);
  const eng::vec3 here = agent.transform().position();
  // Frames still run, 60 of them, but with scaled time at zero the position must stay exactly
  // equal.
  run(1.0f);
  EXPECT_EQ(agent.transform().position(), here);
  eng::timeOf(world_).setScale(1.0f);
  run(0.5f);
  // No new destination is given: the agent carries on along the path it had.
  EXPECT_GT(glm::distance(agent.transform().position(), here), 0.5f);
}

TEST_F(NavMeshAgentTest, AgentFarFromTheMeshIsReportedOnce) {
  buildWallScene(world_);
  system_->rebuild(world_);
  eng::NavMeshAgent& agent = spawnAgent({500, 0, 500}, "Lost");
  run(0.5f);
  EXPECT_FALSE(agent.isOnNavMesh());
  int lines = 0;
  for (const eng::LogLine& line : eng::logLines()) {
    // Each matching line adds one. The agent is off the mesh for 30 frames, so a report per frame
    // would show up here.
    lines += line.text.find("Lost is not near the navigation mesh") != std::string::npos;
  }
  EXPECT_EQ(lines, 1);
  agent.transform().setPosition({100, 0, -15});  // brought within reach
  eng::frame(world_, kAgentDt);
  EXPECT_TRUE(agent.isOnNavMesh());
}

}  // namespace
