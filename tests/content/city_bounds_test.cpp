// The city's edge: where the districts end, and that the dinosaur walking out at any edge, at
// any heading, is stopped at the quay wall rather than walking off into the bay.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "city_level.h"
#include "content/city/city_bounds.h"
#include "content/city/district.h"
#include "dino/dino_controller.h"
#include "engine/input/input_system.h"
#include "engine/physics/rigidbody.h"

namespace {

using content::DistrictPlan;
using eng::vec2;

DistrictPlan planAt(vec2 centre, float size = 600) {
  DistrictPlan plan;
  plan.centre = centre;
  plan.size = size;
  return plan;
}

float edgeLength(const std::vector<content::EdgeSegment>& edge) {
  float total = 0;
  for (const auto& seg : edge) total += glm::distance(seg.from, seg.to);
  return total;
}

struct EdgeCase {
  const char* name;
  std::vector<DistrictPlan> plans;
  float perimeter;
  std::size_t segments;  // straight runs, joined where one continues another
};

// Shared sides between districts are not edge; the outline follows however they are laid out.
TEST(CityEdge, FollowsTheOutlineOfTheDistricts) {
  const std::vector<EdgeCase> cases = {
      {"one district", {planAt({0, 0})}, 2400, 4},
      {"two side by side", {planAt({0, 0}), planAt({600, 0})}, 3600, 4},
      {"an L of three", {planAt({0, 0}), planAt({600, 0}), planAt({0, 600})}, 4800, 6},
      {"a smaller one against a side", {planAt({0, 0}), planAt({450, 0}, 300)}, 3000, 8},
  };
  for (const EdgeCase& c : cases) {
    const auto edge = content::cityEdge(c.plans);
    EXPECT_NEAR(edgeLength(edge), c.perimeter, 0.1f) << c.name;
    EXPECT_EQ(edge.size(), c.segments) << c.name;
    for (const auto& seg : edge) {
      const vec2 middle = (seg.from + seg.to) * 0.5f;
      EXPECT_TRUE(content::insideCity(c.plans, middle - seg.outward)) << c.name;
      EXPECT_FALSE(content::insideCity(c.plans, middle + seg.outward)) << c.name;
    }
  }
}

// Starting on a road a little way in from an edge, heading out straight or at a slant.
struct Walk {
  vec2 start;
  float heading;  // degrees about up; 0 travels +X, 90 travels -Z
};

class CityWalls : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { content::test::quietCityRuns(); }
};

TEST_F(CityWalls, TheDinosaurStaysInTownWalkingOutAtEveryEdge) {
  const float half = content::firstDistrictPlan().size * 0.5f;
  const float in = half - 14;
  const std::vector<Walk> walks = {
      {{in, 80}, 0},    {{in, -80}, 25},   {{in, 160}, -25},   // east
      {{-in, 80}, 180}, {{-in, -80}, 155}, {{-in, 0}, 205},    // west
      {{80, -in}, 90},  {{-80, -in}, 65},  {{160, -in}, 115},  // south
      {{-80, in}, 270}, {{80, in}, 245},   {{0, in}, 295},     // north
  };
  auto world = content::test::loadCityLevel(0, 1);
  content::test::runFrames(*world, 30);
  content::test::closeBriefing(*world);
  DinoController& dino = *DinoController::myScript;
  eng::Rigidbody& body = *dino.gameObject().getComponent<eng::Rigidbody>();
  eng::InputSystem& input = *eng::systemOf<eng::InputSystem>(*world);
  for (const Walk& walk : walks) {
    const std::string where = "from (" + std::to_string(static_cast<int>(walk.start.x)) + ", " +
                              std::to_string(static_cast<int>(walk.start.y)) + ") heading " +
                              std::to_string(static_cast<int>(walk.heading));
    dino.transform().setPosition({walk.start.x, 0.2f, walk.start.y});
    dino.transform().setEulerAngles({0, walk.heading, 0});
    body.setVelocity(eng::vec3(0));
    input.setStickAxis("Vertical", 1);
    content::test::runFrames(*world, 150);
    input.setStickAxis("Vertical", 0);
    content::test::runFrames(*world, 2);

    const eng::vec3 at = dino.transform().position();
    const float out = std::max(std::abs(at.x), std::abs(at.z));
    EXPECT_LT(out, half + content::kQuayOffset) << where << ": walked through the wall";
    EXPECT_GT(out, half - 8) << where << ": never reached the edge";
    EXPECT_GT(at.y, -0.5f) << where << ": fell off the city";
  }
}

}  // namespace
