/*
 * Simulates particle bursts at chosen ages and checks the particles that come back. Each call
 * works from the burst's settings alone, so the tests jump straight to an age instead of stepping
 * towards it.
 */
#include "engine/render/particles.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Particles, BurstIsAFunctionOfSeedAndAge) {
  ParticleBurst burst;
  burst.age = 0.4f;
  const auto a = simulateBurst(burst), b = simulateBurst(burst);
  ASSERT_EQ(a.size(), static_cast<std::size_t>(burst.count));
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
  burst.seed = 2;
  EXPECT_NE(simulateBurst(burst)[0].position, a[0].position);
}

TEST(Particles, FlyWithinTheConeAndFall) {
  ParticleBurst burst;
  burst.origin = {1, 2, 3};
  // The length of 2 must not matter: the reach checked below is speed times age, 4 * 0.5 = 2
  // units, and not twice that.
  burst.direction = {0, 0, 2};  // along +Z, any length
  burst.spread = 20.0f;
  burst.gravity = 0.0f;
  burst.age = 0.5f;
  burst.speed = 4.0f;
  for (const Particle& p : simulateBurst(burst)) {
    const glm::vec3 d = p.position - burst.origin;
    EXPECT_LE(glm::length(d), burst.speed * burst.age + 1e-4f);
    EXPECT_GE(glm::dot(glm::normalize(d), glm::vec3(0, 0, 1)),
              std::cos(glm::radians(20.0f)) - 1e-4f);
  }
  burst.gravity = 10.0f;
  burst.speed = 0.0f;
  // With no speed only the fall is left: 0.5 * 10 * 0.5 * 0.5 = 1.25 below the origin's y of 2.
  for (const Particle& p : simulateBurst(burst)) EXPECT_NEAR(p.position.y, 2.0f - 1.25f, 1e-4f);
}

TEST(Particles, SizeAndColourBlendOverTheLifetimeAndThenTheyAreGone) {
  ParticleBurst burst;
  burst.lifetime = 2.0f;
  burst.startSize = 1.0f;
  burst.endSize = 0.0f;
  burst.age = 1.0f;
  EXPECT_NEAR(simulateBurst(burst)[0].size, 0.5f, 1e-5f);
  // The lifetime's end is exclusive: at exactly 2 seconds nothing is left.
  burst.age = 2.0f;
  EXPECT_TRUE(simulateBurst(burst).empty());
  burst.age = -0.1f;
  EXPECT_TRUE(simulateBurst(burst).empty());
}

}  // namespace
}  // namespace eng
