/*
 * Computes the ground's height from rolling swells, then blends it towards the glades, the
 * stream's bed and the lake's basin in that order, and adds the edge hills last. Each blend works
 * on the result of the one before, so the lake wins where it meets the stream. The layout tables
 * are constant after first use, and the water tests reuse the distances that shape the banks, so
 * the two must stay in step.
 */
#include "content/forest/forest_plan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content::forest_plan {

namespace {

using eng::vec2;

constexpr float kLakeDepth = 3.5f;
constexpr float kLakeShore = 28;  // the basin slopes down over this width
constexpr float kStreamDepth = 1.4f;
constexpr float kStreamBank = 30;
constexpr float kHillRise = 0.012f;

// The edges may be given in falling order, which the callers use to get 1 near a centre and 0 far
// away. For a glade of radius 34 the edges are 59 and 17, so a distance of 38 gives t = 0.5 and a
// result of 0.5. Equal edges would divide by zero.
float smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

float distanceToSegment(vec2 p, vec2 a, vec2 b) {
  const vec2 ab = b - a;
  // Clamping keeps the nearest point between the two ends. The ends must differ, or the division
  // is by zero.
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

// Long gentle swells with a little short ripple: slopes stay under ten degrees.
float rolling(vec2 p) {
  return 2.6f * std::sin(p.x / 68.0f + 0.6f) * std::cos(p.y / 84.0f - 0.3f) +
         1.6f * std::sin((p.x + p.y) / 47.0f + 1.1f) +
         0.8f * std::sin(p.x / 21.0f) * std::sin(p.y / 27.0f + 0.4f);
}

}  // namespace

const std::vector<Clearing>& clearings() {
  static const std::vector<Clearing> glades{
      {{110, 25}, 34, {AnimalKind::Stag, 5}},
      {{-55, 125}, 28, {AnimalKind::Stag, 4}},
      {{45, -120}, 40, {AnimalKind::Zebra, 6}},
      {{-125, -35}, 32, {AnimalKind::Sheep, 6}},
      {{-150, 150}, 34, {AnimalKind::Parasaurolophus, 5}},
      {{175, 160}, 38, {AnimalKind::Ankylosaurus, 7}},
      {{-185, -150}, 38, {AnimalKind::Stegosaurus, 7}},
      {{75, -235}, 36, {AnimalKind::Apatosaurus, 4}},
      {{-235, 35}, 28, {AnimalKind::Bear, 4}},
      {{-55, -245}, 38, {AnimalKind::Cow, 7}},
  };
  return glades;
}

const Lake& lake() {
  static const Lake water{{205, -110}, 58};
  return water;
}

const std::vector<vec2>& streamPath() {
  // The first point is the lake's centre, so the bed runs into the basin without a ridge between
  // them. Moving the lake means moving this point too.
  static const std::vector<vec2> path{
      {205, -110}, {245, -40}, {250, 40}, {280, 110}, {300, 200}, {330, 280}, {380, 360},
  };
  return path;
}

float streamDistance(vec2 at) {
  const std::vector<vec2>& path = streamPath();
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    nearest = std::min(nearest, distanceToSegment(at, path[i], path[i + 1]));
  }
  return nearest;
}

float groundHeight(vec2 at) {
  float h = rolling(at);
  // Glades are flatter: the herds graze on level ground.
  for (const Clearing& glade : clearings()) {
    const float inside =
        smoothstep(glade.radius + 25, glade.radius * 0.5f, glm::distance(at, glade.centre));
    // At most 70 percent of the way to the centre's height, so a trace of the swells remains in
    // the glade.
    h = glm::mix(h, rolling(glade.centre), inside * 0.7f);
  }
  // The bed is at full depth, -1.5 - 1.4 = -2.9, within 3.6 units of the centre line and fades out
  // at 36.
  const float stream =
      smoothstep(kStreamWidth * 0.5f + kStreamBank, kStreamWidth * 0.3f, streamDistance(at));
  h = glm::mix(h, kWaterLevel - kStreamDepth, stream);
  // The lake's floor lies at -5.0 within 46 units of the centre, and the basin ends at 86.
  const float basin =
      smoothstep(lake().radius + kLakeShore, lake().radius - 12, glm::distance(at, lake().centre));
  h = glm::mix(h, kWaterLevel - kLakeDepth, basin);
  const float edge = std::max(std::abs(at.x), std::abs(at.y)) - kHillsFrom;
  // Squaring makes the slope start at zero, so there is no crease where the hills begin. At the
  // walls, 50 units further out, the rise is 2500 * 0.012 = 30.
  if (edge > 0) h += edge * edge * kHillRise;
  return h;
}

bool nearWater(vec2 at) {
  return glm::distance(at, lake().centre) < lake().radius + kLakeShore ||
         streamDistance(at) < kStreamWidth * 0.5f + kStreamBank;
}

bool underWater(vec2 at) {
  // The distance test comes first and spares the full height calculation for points away from
  // water.
  return nearWater(at) && groundHeight(at) < kWaterLevel;
}

}  // namespace content::forest_plan
