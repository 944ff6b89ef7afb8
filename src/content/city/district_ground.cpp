/*
 * Makes the flat layers of a district: ground, roads with their marks, and raised sidewalks. Each
 * builder gathers its shapes into a few meshes for the whole district instead of one object per
 * piece, and roads and sidewalks record matching walkable rectangles in NavQuads as they go.
 * Layers are told apart by small height steps above the ground at 0. Road lines are relative to
 * the plan's centre, so the road code adds it to each coordinate, whereas block rectangles arrive
 * with it included.
 */
#include "content/city/district_ground.h"

#include "content/city/city_bounds.h"
#include "content/city/palette.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/mesh_renderer.h"

namespace content {

using eng::vec2;
using eng::vec3;
namespace pal = palette;

namespace {

// Asphalt lies above the ground plane and the marks above the asphalt. The steps are tiny but must
// keep this order, or the lower layer shows through.
constexpr float kRoadHeight = 0.02f;
constexpr float kMarkHeight = 0.035f;
constexpr float kDashLength = 3.0f;
constexpr float kDashGap = 3.0f;

// A horizontal rectangle from `min` to `max` (x, z) at `y`.
void flat(eng::MeshBuilder& b, vec2 min, vec2 max, float y, eng::vec4 color) {
  const vec2 centre = (min + max) * 0.5f;
  b.plane({centre.x, y, centre.y}, max - min, color);
}

// Runs `mark(along)` for every spot along a road between its crossings, so dashes and parked
// cars stay clear of the junctions.
template <class Mark>
void alongSegments(const DistrictPlan& plan, float step, float clearance, Mark mark) {
  const std::vector<float> lines = roadLines(plan);
  const float half = plan.size * 0.5f;
  // The outer stops are pushed out by the clearance, which the loop takes off again, so marks
  // begin right at the district's edge, where there is no crossing to avoid.
  std::vector<float> stops{-half - clearance};
  stops.insert(stops.end(), lines.begin(), lines.end());
  stops.push_back(half + clearance);
  for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
    // Only the start t is tested, and a mark may reach past the limit by its own length. With the
    // default plan and a clearance of 11, the stretch from -240 to -160 gets ten dashes, starting
    // at -229 up to -175. The step must be above zero or the loop would not end.
    for (float t = stops[i] + clearance; t < stops[i + 1] - clearance; t += step) mark(t);
  }
}

}  // namespace

void NavQuads::add(vec2 min, vec2 max, float height) {
  // Taken before the corners are added, so the new indices point at them. The second rectangle has
  // base 4 and gives 4, 5, 6 and 4, 6, 7.
  const auto base = static_cast<std::uint32_t>(positions_.size());
  positions_.insert(positions_.end(), {{min.x, height, min.y},
                                       {min.x, height, max.y},
                                       {max.x, height, max.y},
                                       {max.x, height, min.y}});
  // Two triangles share the diagonal from min to max. With the corners in the order above both
  // face up; reversing it would turn the surface over.
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void NavQuads::build(eng::World& world, eng::Transform& root, std::string name,
                     std::uint8_t area) const {
  if (positions_.empty()) return;
  eng::createObject(world, std::move(name), &root)
      .addComponent<eng::NavSurface>(positions_, indices_, area);
}

void buildGround(eng::World& world, eng::Transform& root, const DistrictPlan& plan) {
  // Out to the back of the quay wall, where the bay begins.
  const float edge = plan.size + 2 * (kQuayOffset + kQuayWallThickness);
  eng::MeshBuilder b;
  b.plane({plan.centre.x, 0, plan.centre.y}, {edge, edge}, pal::kGrassDark);
  eng::GameObject& ground = meshObject(world, root, "Ground", b.build());
  auto& collider = ground.addComponent<eng::BoxCollider>();
  // The box is 2 thick with its middle at -1, so its top is at 0, level with the drawn plane.
  collider.setCenter({plan.centre.x, -1, plan.centre.y});
  collider.setSize({edge, 2, edge});
}

void buildRoads(eng::World& world, eng::Transform& root, const DistrictPlan& plan) {
  const std::vector<float> lines = roadLines(plan);
  const float half = plan.size * 0.5f;
  const float halfRoad = plan.roadWidth * 0.5f;
  const vec2 c = plan.centre;
  eng::MeshBuilder asphalt;
  eng::MeshBuilder marks;
  NavQuads nav;
  for (const float line : lines) {
    // Each line value serves twice, for a road along x and for one along z. Where they cross, both
    // strips have the same height and colour, so the overlap does not show.
    flat(asphalt, {c.x - half, c.y + line - halfRoad}, {c.x + half, c.y + line + halfRoad},
         kRoadHeight, pal::kAsphalt);
    flat(asphalt, {c.x + line - halfRoad, c.y - half}, {c.x + line + halfRoad, c.y + half},
         kRoadHeight, pal::kAsphalt);
    nav.add({c.x - half, c.y + line - halfRoad}, {c.x + half, c.y + line + halfRoad}, kRoadHeight);
    nav.add({c.x + line - halfRoad, c.y - half}, {c.x + line + halfRoad, c.y + half}, kRoadHeight);
    alongSegments(plan, kDashLength + kDashGap, halfRoad + 4, [&](float t) {
      flat(marks, {c.x + t, c.y + line - 0.15f}, {c.x + t + kDashLength, c.y + line + 0.15f},
           kMarkHeight, pal::kLaneMark);
      flat(marks, {c.x + line - 0.15f, c.y + t}, {c.x + line + 0.15f, c.y + t + kDashLength},
           kMarkHeight, pal::kLaneMark);
    });
    // Zebra crossings on every side of every junction.
    for (const float other : lines) {
      for (const float side : {-1.0f, 1.0f}) {
        // The middle of a crossing lies 2 units outside the junction. Each pass paints one road
        // along x and one along z, and with line and other swapped the remaining two sides of the
        // same junction follow.
        const float at = other + side * (halfRoad + 2.0f);
        // For a road 14 wide the stripes start at -6 and step by 1.6 up to 5.2. That makes eight
        // stripes, each 0.8 wide, ending at 6, with a margin of 1 on both sides.
        for (float s = -halfRoad + 1; s < halfRoad - 0.5f; s += 1.6f) {
          flat(marks, {c.x + at - 1.5f, c.y + line + s}, {c.x + at + 1.5f, c.y + line + s + 0.8f},
               kMarkHeight, pal::kCrossing);
          flat(marks, {c.x + line + s, c.y + at - 1.5f}, {c.x + line + s + 0.8f, c.y + at + 1.5f},
               kMarkHeight, pal::kCrossing);
        }
      }
    }
  }
  meshObject(world, root, "Roads", asphalt.build());
  meshObject(world, root, "RoadMarks", marks.build());
  nav.build(world, root, "RoadNav", kAreaRoad);
}

void buildSidewalks(eng::World& world, eng::Transform& root, const DistrictPlan& plan,
                    const std::vector<BlockRect>& blocks) {
  const float w = plan.sidewalkWidth;
  eng::MeshBuilder slabs;
  NavQuads nav;
  for (const BlockRect& block : blocks) {
    const vec2 size = block.extent();
    const vec2 centre = block.centre();
    slabs.box({centre.x, kSidewalkHeight * 0.5f, centre.y}, {size.x, kSidewalkHeight, size.y},
              pal::kSidewalk);
    // The inner slab is raised by 0.005 to show above the first one, and reaches 0.2 under the
    // walkway's inner edge on each side.
    slabs.box({centre.x, kSidewalkHeight * 0.5f + 0.005f, centre.y},
              {size.x - 2 * w + 0.4f, kSidewalkHeight, size.y - 2 * w + 0.4f}, pal::kCurb);
    const vec2 lo = block.min;
    const vec2 hi = block.max;
    nav.add(lo, {hi.x, lo.y + w}, kSidewalkHeight);
    nav.add({lo.x, hi.y - w}, hi, kSidewalkHeight);
    // The side strips stop short of the first two by the sidewalk's width, so the corners are not
    // covered twice. The middle of the block stays out of this surface.
    nav.add({lo.x, lo.y + w}, {lo.x + w, hi.y - w}, kSidewalkHeight);
    nav.add({hi.x - w, lo.y + w}, {hi.x, hi.y - w}, kSidewalkHeight);
  }
  meshObject(world, root, "Sidewalks", slabs.build());
  nav.build(world, root, "SidewalkNav", kAreaSidewalk);
}

}  // namespace content
