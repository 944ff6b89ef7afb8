#include "content/city/city_bounds.h"

#include <algorithm>
#include <cmath>

#include "content/city/palette.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/mesh_renderer.h"

namespace content {

using eng::vec2;
using eng::vec3;
namespace pal = palette;

namespace {

constexpr float kWaterLevel = -0.6f;
constexpr float kWaterReach = 420;  // beyond the edge, past where the camera's fog closes in
constexpr float kWallHeight = 2.4f;
constexpr float kWallThickness = kQuayWallThickness;
constexpr float kBarrierHeight = 40;  // the unseen part: no jump or knock gets over it
constexpr float kBarrierDepth = 12;   // thick, so nothing moved a frame at a time passes
constexpr float kBollardSpacing = 9;
constexpr vec3 kConcrete{0.74f, 0.72f, 0.68f};
constexpr float kEpsilon = 0.01f;

struct Square {
  vec2 min, max;
};

Square squareOf(const DistrictPlan& plan) {
  const vec2 half(plan.size * 0.5f);
  return {plan.centre - half, plan.centre + half};
}

std::vector<Square> squaresOf(const std::vector<DistrictPlan>& plans) {
  std::vector<Square> squares;
  squares.reserve(plans.size());
  for (const DistrictPlan& plan : plans) squares.push_back(squareOf(plan));
  return squares;
}

bool inTown(const std::vector<Square>& squares, vec2 p) {
  return std::any_of(squares.begin(), squares.end(), [&](const Square& s) {
    return p.x >= s.min.x && p.x <= s.max.x && p.y >= s.min.y && p.y <= s.max.y;
  });
}

// The four sides of a square, each with its outward direction.
std::vector<EdgeSegment> sidesOf(const Square& s) {
  return {{{s.min.x, s.min.y}, {s.max.x, s.min.y}, {0, -1}},
          {{s.max.x, s.max.y}, {s.min.x, s.max.y}, {0, 1}},
          {{s.min.x, s.max.y}, {s.min.x, s.min.y}, {-1, 0}},
          {{s.max.x, s.min.y}, {s.max.x, s.max.y}, {1, 0}}};
}

// Splits a side at every corner of the other squares, then keeps the pieces whose outside is
// not town.
void addOuterPieces(const EdgeSegment& side, const std::vector<Square>& squares,
                    std::vector<EdgeSegment>& edge) {
  const vec2 along = side.to - side.from;
  const float length = glm::length(along);
  const vec2 unit = along / length;
  std::vector<float> cuts{0, length};
  for (const Square& s : squares) {
    for (const vec2 corner : {s.min, s.max, vec2(s.min.x, s.max.y), vec2(s.max.x, s.min.y)}) {
      const float t = glm::dot(corner - side.from, unit);
      if (t > 0 && t < length) cuts.push_back(t);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    if (cuts[i + 1] - cuts[i] < kEpsilon) continue;
    const vec2 middle = side.from + unit * ((cuts[i] + cuts[i + 1]) * 0.5f);
    const vec2 beyond = middle + side.outward * kEpsilon;
    if (inTown(squares, beyond)) continue;
    edge.push_back({side.from + unit * cuts[i], side.from + unit * cuts[i + 1], side.outward});
  }
}

// Joins pieces that continue one straight run, so that each wall is one stretch. Sides facing
// the same way run the same way, so a run continues where one piece ends and another starts.
void joinRuns(std::vector<EdgeSegment>& edge) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < edge.size() && !joined; ++i) {
      for (std::size_t j = 0; j < edge.size() && !joined; ++j) {
        if (i == j || edge[i].outward != edge[j].outward) continue;
        if (glm::distance(edge[i].to, edge[j].from) > kEpsilon) continue;
        edge[i].to = edge[j].to;
        edge.erase(edge.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
  }
}

// How far a strip beyond the edge runs past one end of its segment: on past a convex corner to
// meet the next side's strip, or short of a concave one, where the other side's strip runs.
float endReach(const EdgeSegment& seg, vec2 end, vec2 away, const std::vector<Square>& squares,
               float convex) {
  const vec2 probe = end + away * kEpsilon + seg.outward * kEpsilon;
  return inTown(squares, probe) ? -kQuayOffset : convex;
}

// The ground rectangle from `out` to `out + depth` beyond a segment, corners included.
struct Strip {
  vec2 lo, hi;
  vec3 centre(float low, float high) const {
    return {(lo.x + hi.x) * 0.5f, (low + high) * 0.5f, (lo.y + hi.y) * 0.5f};
  }
  vec3 size(float low, float high) const { return {hi.x - lo.x, high - low, hi.y - lo.y}; }
};

Strip stripBeyond(const EdgeSegment& seg, const std::vector<Square>& squares, float out,
                  float depth) {
  const vec2 along = glm::normalize(seg.to - seg.from);
  const float convex = out + depth;
  const vec2 a =
      seg.from - along * endReach(seg, seg.from, -along, squares, convex) + seg.outward * out;
  const vec2 c =
      seg.to + along * endReach(seg, seg.to, along, squares, convex) + seg.outward * (out + depth);
  return {glm::min(a, c), glm::max(a, c)};
}

void addStrip(eng::MeshBuilder& b, const Strip& strip, float low, float high, eng::vec4 colour) {
  b.box(strip.centre(low, high), strip.size(low, high), colour);
}

void buildQuay(eng::World& world, eng::Transform& root, const std::vector<EdgeSegment>& edge,
               const std::vector<Square>& squares) {
  eng::MeshBuilder quay;
  const eng::vec4 concrete{kConcrete, 1};
  for (const EdgeSegment& seg : edge) {
    // The promenade from the last sidewalk to the wall, then the wall with its cap.
    addStrip(quay, stripBeyond(seg, squares, 0, kQuayOffset), -0.2f, 0.05f, pal::kPath);
    addStrip(quay, stripBeyond(seg, squares, kQuayOffset, kWallThickness), kWaterLevel - 0.4f,
             kWallHeight, concrete);
    addStrip(quay, stripBeyond(seg, squares, kQuayOffset - 0.15f, kWallThickness + 0.3f),
             kWallHeight, kWallHeight + 0.3f, pal::shade(concrete, 0.8f));
    const vec2 along = glm::normalize(seg.to - seg.from);
    const float length = glm::distance(seg.from, seg.to);
    for (float t = kBollardSpacing * 0.5f; t < length; t += kBollardSpacing) {
      const vec2 p = seg.from + along * t + seg.outward * (kQuayOffset - 0.8f);
      quay.cylinder({p.x, 0, p.y}, 0.35f, 1.1f, 8, pal::kDarkMetal);
      quay.box({p.x, 1.1f, p.y}, {0.9f, 0.18f, 0.9f}, pal::kYellow);
    }
  }
  meshObject(world, root, "QuayWall", quay.build());
}

// Colliders only, standing from the wall's face outward: the wall reads as the edge, and this
// keeps anything from going over it.
void buildBarrier(eng::World& world, eng::Transform& root, const std::vector<EdgeSegment>& edge,
                  const std::vector<Square>& squares) {
  int n = 0;
  for (const EdgeSegment& seg : edge) {
    const Strip strip = stripBeyond(seg, squares, kQuayOffset, kBarrierDepth);
    eng::GameObject& wall = eng::createObject(world, "CityBarrier" + std::to_string(n++), &root);
    auto& box = wall.addComponent<eng::BoxCollider>();
    box.setCenter(strip.centre(-1, kBarrierHeight - 1));
    box.setSize(strip.size(-1, kBarrierHeight - 1));
  }
}

// One sheet of water under the whole view; the districts' ground covers it in town.
void buildBay(eng::World& world, eng::Transform& root, const std::vector<Square>& squares) {
  vec2 lo(1e9f), hi(-1e9f);
  for (const Square& s : squares) {
    lo = glm::min(lo, s.min);
    hi = glm::max(hi, s.max);
  }
  lo -= vec2(kWaterReach);
  hi += vec2(kWaterReach);
  eng::MeshBuilder water;
  water.plane({(lo.x + hi.x) * 0.5f, kWaterLevel, (lo.y + hi.y) * 0.5f}, hi - lo, pal::kWater);
  meshObject(world, root, "Bay", water.build());

  // Green hills across the bay, a ring far enough out that the fog softens them.
  eng::MeshBuilder hills;
  const vec2 centre = (lo + hi) * 0.5f;
  const float radius = glm::length(hi - lo) * 0.5f - kWaterReach * 0.35f;
  for (int i = 0; i < 28; ++i) {
    const float angle = static_cast<float>(i) / 28 * 6.2831853f;
    const float wobble = 0.85f + 0.15f * std::sin(static_cast<float>(i) * 2.7f);
    const vec2 p = centre + vec2(std::cos(angle), std::sin(angle)) * radius * wobble;
    const float size = 70 + 30 * std::sin(static_cast<float>(i) * 1.3f);
    hills.cone({p.x, kWaterLevel - 2, p.y}, size, size * 0.45f, 9,
               i % 2 ? pal::kLeafDark : pal::kGrassDark);
  }
  meshObject(world, root, "Hills", hills.build());
}

}  // namespace

eng::GameObject& meshObject(eng::World& world, eng::Transform& parent, std::string name,
                            eng::MeshRef mesh) {
  eng::GameObject& object = eng::createObject(world, std::move(name), &parent);
  object.addComponent<eng::MeshRenderer>(std::move(mesh)).setCastShadows(false);
  return object;
}

std::vector<EdgeSegment> cityEdge(const std::vector<DistrictPlan>& plans) {
  const std::vector<Square> squares = squaresOf(plans);
  std::vector<EdgeSegment> edge;
  for (const Square& s : squares) {
    for (const EdgeSegment& side : sidesOf(s)) addOuterPieces(side, squares, edge);
  }
  joinRuns(edge);
  return edge;
}

bool insideCity(const std::vector<DistrictPlan>& plans, vec2 point) {
  return inTown(squaresOf(plans), point);
}

eng::GameObject& buildCityBounds(eng::World& world, const std::vector<DistrictPlan>& plans) {
  eng::GameObject& root = eng::createObject(world, "CityBounds");
  const std::vector<EdgeSegment> edge = cityEdge(plans);
  const std::vector<Square> squares = squaresOf(plans);
  buildQuay(world, root.transform(), edge, squares);
  buildBarrier(world, root.transform(), edge, squares);
  buildBay(world, root.transform(), squares);
  return root;
}

}  // namespace content
