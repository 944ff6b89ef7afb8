/*
 * Dresses each block by splitting its sidewalk ring into four sides and walking along them at a
 * fixed step. The slot number plus a salt taken from the block's grid position picks the prop, so
 * the layout varies between sides yet comes out the same on every run, with no random numbers.
 * Sides that face a road also get parked cars and sometimes a barrier. Helpers work in side
 * coordinates, distance along and distance from the kerb, and onSidewalk turns these into world
 * positions.
 */
#include "content/city/street_dressing.h"

#include <cmath>

#include "content/city/district_ground.h"
#include "content/city/explosive_props.h"
#include "content/city/people_props.h"
#include "content/city/simple_props.h"
#include "content/city/wreck_props.h"
#include "engine/core/current_world.h"

namespace content {

using eng::vec2;
using eng::vec3;

namespace {

constexpr float kPropStep = 11.0f;
constexpr float kCornerClearance = 7.0f;
constexpr float kStartClearance = 18.0f;  // no parked car where a level starts

// One side of a block's sidewalk ring, walked from `from` along `along`.
struct Side {
  // Ground-plane vectors: their y is world z.
  vec2 from;
  vec2 along;
  vec2 inward;  // from the kerb toward the lot
  float length;
  float yaw;      // props' local X along the side
  bool faceRoad;  // false on the district's outer edge, where no road runs
  // Shifts the prop pattern and settles its variants, so neighbouring sides differ.
  int salt;
};

// The four sides form one loop around the block, each starting where another ends. In all of them
// yaw turns local X to `along` and local Z to `inward`, so one yaw offset means the same thing on
// every side.
std::vector<Side> sidesOf(const BlockRect& b, const DistrictPlan& plan) {
  const vec2 lo = b.min;
  const vec2 hi = b.max;
  // Half a unit inside the district's border, so a block edge lying on the border counts as outer
  // even after float rounding.
  const float edge = plan.size * 0.5f - 0.5f;
  const int salt = b.column * 11 + b.row * 7;
  return {
      {lo, {1, 0}, {0, 1}, hi.x - lo.x, 0, lo.y > plan.centre.y - edge, salt},
      {{hi.x, hi.y}, {-1, 0}, {0, -1}, hi.x - lo.x, 180, hi.y < plan.centre.y + edge, salt + 1},
      {{lo.x, hi.y}, {0, -1}, {1, 0}, hi.y - lo.y, 90, lo.x > plan.centre.x - edge, salt + 2},
      {{hi.x, lo.y}, {0, 1}, {-1, 0}, hi.y - lo.y, 270, hi.x < plan.centre.x + edge, salt + 3},
  };
}

// A negative `fromKerb` lands on the road side of the kerb. The height is still the sidewalk's, so
// callers placing things on the road must replace it.
vec3 onSidewalk(const Side& side, float t, float fromKerb) {
  const vec2 p = side.from + side.along * t + side.inward * fromKerb;
  return {p.x, kSidewalkHeight, p.y};
}

bool nearStart(vec2 p) {
  for (const StartPoint& start : levelStartPoints()) {
    if (glm::distance(start.position, p) < kStartClearance) return true;
  }
  return false;
}

// A hydrant with bins and boxes close enough for its blast to smash them; on every other side a
// second hydrant stands within reach, so one blast sets off the other.
void placeHydrantCorner(eng::World& world, eng::Transform& parent, const Side& side, float t) {
  const float yaw = side.yaw;
  placeHydrant(world, &parent, {onSidewalk(side, t, 0.9f), yaw});
  placeSimpleProp(world, &parent, SimpleProp::GarbageCan, {onSidewalk(side, t + 0.9f, 2.0f), yaw});
  placeSimpleProp(world, &parent, SimpleProp::PaperBox, {onSidewalk(side, t - 1.3f, 1.6f), yaw});
  if (side.salt % 2 == 0) {
    placeHydrant(world, &parent, {onSidewalk(side, t + 1.8f, 0.9f), yaw});
    placeSimpleProp(world, &parent, SimpleProp::GarbageBag,
                    {onSidewalk(side, t + 2.9f, 1.7f), yaw});
  }
}

// One spot of the repeating sidewalk pattern.
void placeSidewalkProp(eng::World& world, eng::Transform& parent, const Side& side, int slot,
                       float t) {
  const float yaw = side.yaw;
  const vec3 kerb = onSidewalk(side, t, 0.9f);
  const vec3 middle = onSidewalk(side, t, 2.5f);
  const vec3 wall = onSidewalk(side, t, 4.0f);
  // Salt moves the starting point: in the block at column 1, row 0 the first side has salt 11, so
  // its slot 0 gives case 1, a hydrant corner, and the next side starts with a bench.
  switch ((slot + side.salt) % 10) {
    case 0:
      // The lamp's arm runs along its local X, and the extra quarter turn points it away from the
      // lot.
      placeSimpleProp(world, &parent, SimpleProp::StreetLight, {kerb, yaw + 90});
      break;
    case 1:
      placeHydrantCorner(world, parent, side, t);
      break;
    case 2:
      placeSimpleProp(world, &parent, SimpleProp::Bench, {wall, yaw});
      break;
    case 3:
      placeSimpleProp(world, &parent, SimpleProp::GarbageCan, {wall, yaw});
      placeSimpleProp(world, &parent, SimpleProp::GarbageBag,
                      {wall + vec3(side.along.x, 0, side.along.y), yaw});
      break;
    case 4:
      placeSimpleProp(world, &parent, SimpleProp::StreetLight, {kerb, yaw + 90});
      break;
    case 5:
      placeElectricBox(world, &parent, {wall, yaw});
      break;
    case 6:
      placeSimpleProp(world, &parent, side.salt % 2 ? SimpleProp::PalmTree : SimpleProp::TallTree,
                      {middle, yaw});
      break;
    case 7:
      if (side.salt % 3 == 0) {
        placeBusStation(world, &parent, {onSidewalk(side, t, 3.2f), yaw + 180});
      } else {
        placeSimpleProp(world, &parent, SimpleProp::PaperBox, {wall, yaw + 15});
      }
      break;
    case 8:
      placePerson(world, &parent, slot + side.salt, {middle, yaw + 90});
      break;
    default:
      placeSimpleProp(world, &parent, side.salt % 2 ? SimpleProp::BigTree : SimpleProp::FatTree,
                      {middle, yaw});
      break;
  }
}

void parkCars(eng::World& world, eng::Transform& parent, const Side& side) {
  int n = 0;
  // A side 60 long has spots at 14 and 33; the next, 52, is past the limit of 50. `n` also
  // advances over skipped spots, so leaving one out does not change the cars after it.
  for (float t = 14.0f; t < side.length - 10.0f; t += 19.0f, ++n) {
    if ((n + side.salt) % 3 == 2) continue;
    // Subtracting `inward` moves the car out over the kerb, and it is placed at height 0 instead
    // of sidewalk height.
    const vec2 p = side.from + side.along * t - side.inward * 2.2f;
    if (nearStart(p)) continue;
    // Steps of 5 modulo 7 go through all seven values before repeating. With salt 0, spot 0 is a
    // taxi, spot 1 picks 5 and is a sedan, spot 2 stays empty and spot 3 picks 1, a van.
    const int pick = (n * 5 + side.salt) % 7;
    const CarKind kind = pick == 0 ? CarKind::Taxi : pick == 1 ? CarKind::Van : CarKind::Sedan;
    placeCar(world, &parent, kind, pick + side.salt, {{p.x, 0, p.y}, side.yaw});
  }
}

void dressSide(eng::World& world, eng::Transform& parent, const Side& side) {
  int slot = 0;
  // Both ends stay free for the corners: a side 60 long gets props at 7, 18, 29, 40 and 51, and
  // one of 14 or less gets none.
  for (float t = kCornerClearance; t < side.length - kCornerClearance; t += kPropStep, ++slot) {
    placeSidewalkProp(world, parent, side, slot, t);
  }
  if (!side.faceRoad) return;
  parkCars(world, parent, side);
  // A block's sides have four consecutive salts, so exactly one of them passes this test; it gets
  // a barrier only if it also faces a road.
  if (side.salt % 4 == 0) {
    const vec3 corner = onSidewalk(side, 1.5f, -1.5f);
    placeSimpleProp(world, &parent, SimpleProp::RoadBarrier, {{corner.x, 0, corner.z}, side.yaw});
  }
}

}  // namespace

void dressStreets(eng::World& world, eng::Transform& parent, const DistrictPlan& plan,
                  const std::vector<BlockRect>& blocks) {
  for (const BlockRect& block : blocks) {
    for (const Side& side : sidesOf(block, plan)) dressSide(world, parent, side);
  }
}

}  // namespace content
