// Far views draw round shapes with fewer sides, no more than a quarter of a pixel off their
// outline, and keep every flat face.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_stand_ins.h"

namespace eng {
namespace {

TEST(SidesFor, TheFewestThatStayWithinAQuarterOfAPixel) {
  const auto stray = [](float radius, int sides) {
    return radius * (1.0f - std::cos(glm::pi<float>() / static_cast<float>(sides)));
  };
  for (const float radius : {0.3f, 0.8f, 1.5f, 4.0f, 12.0f, 40.0f}) {
    const int sides = sidesFor(radius, 64);
    EXPECT_LE(stray(radius, sides), 0.25f + 1e-4f) << radius;
    if (sides > 3) {
      EXPECT_GT(stray(radius, sides - 1), 0.25f) << radius;
    }
  }
  EXPECT_EQ(sidesFor(0.1f, 10), 3);     // under a quarter of a pixel: a triangle will do
  EXPECT_EQ(sidesFor(500.0f, 10), 10);  // never more than the shape had
  EXPECT_EQ(sidesFor(500.0f, 2), 3);
}

// A car: a body of boxes on four wheels of ten sides.
MeshRef car() {
  MeshBuilder b;
  b.box({0, 0.75f, 0}, {4.2f, 0.8f, 1.9f}, {1, 0, 0, 1});
  b.box({2.11f, 0.8f, 0.6f}, {0.02f, 0.2f, 0.35f}, {1, 1, 0.8f, 1});  // a lamp
  for (const float x : {-1.3f, 1.3f}) {
    for (const float z : {-0.85f, 0.85f}) {
      b.setTransform(
          glm::rotate(glm::translate(glm::mat4(1), {x, 0.4f, z}), glm::radians(90.0f), {1, 0, 0}));
      b.cylinder({0, -0.15f, 0}, 0.4f, 0.3f, 10, {0.1f, 0.1f, 0.1f, 1});
    }
  }
  return b.build();
}

TEST(MeshStandIns, RoundShapesLoseSidesWithDistanceFlatFacesStay) {
  const MeshRef full = car();
  ASSERT_TRUE(full->lod);
  float distance = 0.0f;
  std::size_t triangles = full->triangleCount();
  for (const Mesh* m = full.get(); m->lod; m = m->lod.get()) {
    EXPECT_GT(m->lodDistance, distance);
    distance = m->lodDistance;
    const Mesh& standIn = *m->lod;
    EXPECT_LT(standIn.triangleCount(), triangles) << "beyond " << distance;
    triangles = standIn.triangleCount();
    // The body is all there (the lamp may go), the wheels at least triangular prisms.
    EXPECT_GE(standIn.triangleCount(), 12u + 4 * (3 * 4)) << "beyond " << distance;
    EXPECT_EQ(standIn.bounds.max.y, full->bounds.max.y) << "beyond " << distance;
  }
  EXPECT_GE(distance, 100.0f);  // even a car far off keeps getting cheaper
}

TEST(MeshStandIns, MeshesOfFlatFacesAloneHaveNone) {
  MeshBuilder b;
  b.box({0, 0, 0}, {1, 2, 3}, glm::vec4(1)).plane({0, 0, 0}, {4, 4}, glm::vec4(1));
  EXPECT_FALSE(b.build()->lod);
  // A big round shape keeps its sides where a view can be near it.
  MeshBuilder tower;
  tower.cylinder({0, 0, 0}, 30, 50, 16, glm::vec4(1));
  const MeshRef built = tower.build();
  for (const Mesh* m = built.get(); m->lod; m = m->lod.get()) {
    EXPECT_GT(m->lodDistance, 50.0f);
  }
}

// A view is nearer a mesh's far-flung parts than its origin: a tank standing 60 units out on a
// district's mesh keeps, beyond each stand-in's distance, the sides its near edge needs there.
TEST(MeshStandIns, PartsFarFromTheOriginKeepTheSidesTheirNearestViewNeeds) {
  constexpr float kRadius = 2.0f, kTop = 3.0f, kReach = 62.0f;
  MeshBuilder b;
  b.cylinder({60, 0, 0}, kRadius, kTop, 32, glm::vec4(1));
  const MeshRef full = b.build();
  ASSERT_TRUE(full->lod);
  for (const Mesh* m = full.get(); m->lod; m = m->lod.get()) {
    const float nearest = m->lodDistance - kReach;
    ASSERT_GT(nearest, 0.0f) << "beyond " << m->lodDistance;
    const float pixel = nearest * std::tan(glm::radians(30.0f)) / 360.0f;
    std::set<std::tuple<float, float>> rim;
    for (const glm::vec3& p : m->lod->positions) {
      if (p.y == kTop && glm::length(glm::vec2(p.x - 60, p.z)) > kRadius * 0.5f)
        rim.insert({p.x, p.z});
    }
    EXPECT_GE(rim.size(), static_cast<std::size_t>(sidesFor(kRadius / pixel, 32)))
        << "beyond " << m->lodDistance;
  }
}

}  // namespace
}  // namespace eng
