// City life in the real city scene and on the district's road grid: lane loops keep to the
// right-hand lane with the block on the right and never share a stretch, and the level's
// civilians, traffic and herds are placed where their behaviours can work.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ambient/ho_move.h"
#include "ambient/navi_mesh_manager.h"
#include "ambient/path_container.h"
#include "ambient/people_running.h"
#include "ambient/roam_anim1.h"
#include "city_level.h"
#include "content/city/district.h"
#include "content/life/lane_routes.h"
#include "engine/core/log.h"
#include "engine/nav/nav_mesh_agent.h"

namespace {

using content::DistrictPlan;
using eng::vec2;
using eng::vec3;

// Distance from `p` to the nearest road centre line, along x and along z.
float offRoad(const DistrictPlan& plan, float p) {
  float best = 1e9f;
  for (const float line : content::roadLines(plan)) best = std::min(best, std::abs(p - line));
  return best;
}

TEST(LaneLoops, KeepRightWithTheBlockOnTheRightAndNeverShareALane) {
  const DistrictPlan& plan = content::firstDistrictPlan();
  const int blocks = static_cast<int>(content::roadLines(plan).size()) - 1;
  std::vector<std::vector<vec3>> loops;
  for (int row = 0; row < blocks; ++row) {
    for (int column = 0; column < blocks; ++column) {
      SCOPED_TRACE(testing::Message() << "block " << column << "," << row);
      const std::vector<vec3> points = content::laneLoopPoints(plan, column, row, 1, 1);
      ASSERT_EQ(points.size(), 16u);
      const std::vector<float> lines = content::roadLines(plan);
      const vec2 centre{(lines[column] + lines[column + 1]) * 0.5f,
                        (lines[row] + lines[row + 1]) * 0.5f};
      for (std::size_t i = 0; i < points.size(); ++i) {
        const vec3 p = points[i];
        // On the asphalt: within the road's half width of a centre line.
        EXPECT_LE(std::min(offRoad(plan, p.x), offRoad(plan, p.z)), plan.roadWidth * 0.5f);
        const vec3 q = points[(i + 1) % points.size()];
        const vec2 d = glm::normalize(vec2(q.x - p.x, q.z - p.z));
        const vec2 toBlock = centre - vec2(p.x, p.z);
        // The right of heading d is (d.z, -d.x): the block lies there, every turn a right one.
        EXPECT_GT(glm::dot(vec2(d.y, -d.x), toBlock), 0) << "point " << i;
      }
      // Along each side the car keeps to its lane, 2.6 from the centre line.
      for (std::size_t side = 0; side < 4; ++side) {
        const vec3 middle = points[4 * side + 3];
        EXPECT_NEAR(std::min(offRoad(plan, middle.x), offRoad(plan, middle.z)),
                    content::kLaneOffset, 1e-3f);
      }
      loops.push_back(points);
    }
  }
  // Neighbouring loops run on the two lanes of the street between them and turn in different
  // corners of a crossing.
  float closest = 1e9f;
  for (std::size_t a = 0; a < loops.size(); ++a)
    for (std::size_t b = a + 1; b < loops.size(); ++b)
      for (const vec3& p : loops[a])
        for (const vec3& q : loops[b]) closest = std::min(closest, glm::distance(p, q));
  EXPECT_GT(closest, 2 * content::kLaneOffset - 1e-3f);
}

class CityLife : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { content::test::quietCityRuns(); }
  void SetUp() override { world_ = content::test::loadCityLevel(0, 1); }
  eng::WorldHandle world_;
};

TEST_F(CityLife, EveryAgentCanDoItsJobAndNothingComplains) {
  content::test::runFrames(*world_, 60 * 3);
  for (const auto& line : eng::logLines()) {
    EXPECT_NE(line.level, eng::LogLevel::Warning) << line.text;
    EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
  }
  int movers = 0;
  for (hoMove* mover : eng::findComponents<hoMove>(*world_)) {
    ++movers;
    ASSERT_TRUE(mover->pathContainer);
    EXPECT_GE(mover->pathContainer->waypoints.size(), 2u);
    EXPECT_TRUE(mover->hasTween()) << mover->gameObject().name();
    EXPECT_EQ(mover->gameObject().tag(), "Vehicle");
  }
  EXPECT_GE(movers, 40);
  int walkers = 0;
  for (NaviMeshManager* wanderer : eng::findComponents<NaviMeshManager>(*world_)) {
    const auto* agent = wanderer->gameObject().getComponent<eng::NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->isOnNavMesh()) << wanderer->gameObject().name();
    walkers += wanderer->isHumann ? 1 : 0;
  }
  EXPECT_GE(walkers, 60);
  EXPECT_GE(eng::findComponents<PeopleRunning>(*world_).size(), 60u);
  const auto animals = eng::findComponents<RoamAnim1>(*world_);
  EXPECT_GE(animals.size(), 20u);
  for (const RoamAnim1* animal : animals) EXPECT_TRUE(animal->Dinos);
}

}  // namespace
