/*
 * Turns the forest plan's height function into one grid of points and triangles, and builds the
 * visible ground, the collider and the navigation surface from it, so what is seen, touched and
 * walked on agrees. The grid and the meshes are function-local statics, made on first use and
 * reused by later calls. Water is a separate flat mesh, and the walls are boxes without a
 * renderer.
 */
#include "content/forest/forest_ground.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <memory>
#include <vector>

#include "content/forest/forest_plan.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/mesh_renderer.h"

namespace content {

namespace plan = forest_plan;
using eng::vec2;
using eng::vec3;
using eng::vec4;

namespace {

constexpr float kCell = 6;  // ground grid spacing
// The cast drops any partial cell: a half size of 300 gives exactly 100 cells, while 302 would
// also give 100 and leave the far edges 4 short.
constexpr int kCells = static_cast<int>(2 * plan::kGroundHalf / kCell);
constexpr vec4 kMeadow{0.47f, 0.66f, 0.29f, 1};
constexpr vec4 kWoodFloor{0.30f, 0.45f, 0.20f, 1};
constexpr vec4 kMoss{0.24f, 0.38f, 0.18f, 1};
constexpr vec4 kMud{0.47f, 0.40f, 0.27f, 1};
constexpr vec4 kShore{0.74f, 0.69f, 0.50f, 1};
constexpr vec4 kWater{0.22f, 0.46f, 0.64f, 1};

vec2 gridPoint(int i, int j) {
  return {-plan::kGroundHalf + static_cast<float>(i) * kCell,
          -plan::kGroundHalf + static_cast<float>(j) * kCell};
}

// How open the ground is at a point: 1 in the middle of a glade, 0 deep in the woods.
float openness(vec2 at) {
  // Falls evenly from 1 at the start point to 0 at 20 beyond its clear radius.
  float open =
      1 - std::clamp(glm::distance(at, plan::kStart) / (plan::kStartClear + 20), 0.0f, 1.0f);
  for (const plan::Clearing& glade : plan::clearings()) {
    const float d = glm::distance(at, glade.centre);
    // The edge fades over 24 units centred on the glade's radius. For radius 30 it is 1 up to
    // distance 18, 0.5 at 30 and 0 from 42 on. Taking the maximum lets overlapping clearings merge
    // without a seam.
    open = std::max(open, std::clamp((glade.radius + 12 - d) / 24.0f, 0.0f, 1.0f));
  }
  return open;
}

// A little variation so the ground does not read as one flat colour.
float mottle(vec2 at) {
  // Stays between 0.84 and 1, so it only ever darkens.
  return 0.92f + 0.08f * std::sin(at.x * 0.37f + std::sin(at.y * 0.21f) * 3.0f);
}

// Layers are applied in order, later ones covering earlier: openness, moss patches, shore and mud,
// hill moss, then mottling. Alpha is set to 1 at the end so that the mottling does not scale it.
vec4 groundColour(vec2 at, float height) {
  vec4 colour = glm::mix(kWoodFloor, kMeadow, openness(at));
  if (std::sin(at.x * 0.05f) * std::cos(at.y * 0.043f) > 0.6f)
    colour = glm::mix(colour, kMoss, 0.5f);
  if (plan::nearWater(at)) {
    // Shore colour sets in 1.2 above the water level, is half mixed at 0.6 and full at the water
    // line. Ground deeper than 0.8 under water turns to mud outright.
    const float wet = std::clamp((plan::kWaterLevel + 1.2f - height) / 1.2f, 0.0f, 1.0f);
    colour = glm::mix(colour, kShore, wet);
    if (height < plan::kWaterLevel - 0.8f) colour = kMud;
  }
  // Moss begins above height 8 and is capped: height 23 mixes in 0.5, and from 26 on it stays at
  // 0.6.
  const float hills = std::clamp((height - 8) / 30, 0.0f, 0.6f);
  colour = glm::mix(colour, kMoss, hills);
  const float m = mottle(at);
  return {colour.r * m, colour.g * m, colour.b * m, 1};
}

struct Grid {
  std::vector<vec3> points;  // (kCells + 1)^2, row by row along +z
  std::vector<std::uint32_t> triangles;
};

const Grid& groundGrid() {
  static const Grid grid = [] {
    Grid g;
    g.points.reserve(static_cast<std::size_t>(kCells + 1) * (kCells + 1));
    // Runs to kCells inclusive, since a row of cells has one more point than cells. The index
    // lambda below relies on i being the inner loop.
    for (int j = 0; j <= kCells; ++j) {
      for (int i = 0; i <= kCells; ++i) {
        const vec2 at = gridPoint(i, j);
        g.points.emplace_back(at.x, plan::groundHeight(at), at.y);
      }
    }
    const auto index = [](int i, int j) {
      return static_cast<std::uint32_t>(j * (kCells + 1) + i);
    };
    for (int j = 0; j < kCells; ++j) {
      for (int i = 0; i < kCells; ++i) {
        // Clockwise seen from above, as the engine's front faces wind.
        g.triangles.insert(g.triangles.end(), {index(i, j), index(i, j + 1), index(i + 1, j + 1),
                                               index(i, j), index(i + 1, j + 1), index(i + 1, j)});
      }
    }
    return g;
  }();
  return grid;
}

const eng::MeshRef& groundMesh() {
  static const eng::MeshRef mesh = [] {
    const Grid& grid = groundGrid();
    eng::MeshBuilder b;
    for (std::size_t t = 0; t + 2 < grid.triangles.size(); t += 3) {
      const vec3 a = grid.points[grid.triangles[t]];
      const vec3 c = grid.points[grid.triangles[t + 1]];
      const vec3 d = grid.points[grid.triangles[t + 2]];
      // One colour per triangle, sampled at its centre, gives flat facets. Passing a, c, d in grid
      // order keeps the winding.
      const vec3 mid = (a + c + d) / 3.0f;
      b.triangle(a, c, d, groundColour({mid.x, mid.z}, mid.y));
    }
    return b.build();
  }();
  return mesh;
}

// The lake as a fan of triangles and the stream as a ribbon along its path, both flat at the
// water level; the banks rise through them.
const eng::MeshRef& waterMesh() {
  static const eng::MeshRef mesh = [] {
    eng::MeshBuilder b;
    const plan::Lake& lake = plan::lake();
    // Drawn 30 wider than the lake so that the rim ends inside the banks instead of showing as an
    // edge.
    const float rim = lake.radius + 30;
    const vec3 centre{lake.centre.x, plan::kWaterLevel, lake.centre.y};
    constexpr int kSides = 40;
    for (int s = 0; s < kSides; ++s) {
      const float a0 = glm::two_pi<float>() * static_cast<float>(s) / kSides;
      const float a1 = glm::two_pi<float>() * static_cast<float>(s + 1) / kSides;
      const vec3 p0 = centre + vec3(std::cos(a0), 0, std::sin(a0)) * rim;
      const vec3 p1 = centre + vec3(std::cos(a1), 0, std::sin(a1)) * rim;
      // p1 comes before p0 to give the same winding as the ground triangles; swapped, the fan
      // would face down.
      b.triangle(centre, p1, p0, kWater);
    }
    const std::vector<vec2>& path = plan::streamPath();
    const float half = plan::kStreamWidth * 0.5f + 8;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
      // Consecutive path points must differ, as a zero-length step cannot be normalized. Each
      // piece runs on by half its width at both ends, so neighbouring pieces overlap and leave no
      // gap at a bend.
      const vec2 along = glm::normalize(path[i + 1] - path[i]);
      const vec2 side = vec2(-along.y, along.x) * half;
      const vec2 from = path[i] - along * half;
      const vec2 to = path[i + 1] + along * half;
      const auto at = [](vec2 p) { return vec3(p.x, plan::kWaterLevel, p.y); };
      b.quad(at(from + side), at(to + side), at(to - side), at(from - side), kWater);
    }
    return b.build();
  }();
  return mesh;
}

void addWalls(eng::World& world, eng::GameObject& ground) {
  constexpr float kThick = 20;
  constexpr float kTall = 120;
  // Puts the inner faces exactly at kWallHalf: for 200 the centres lie at 210. The length of 440
  // then reaches the neighbours' outer faces at 220, which closes the corners. Centred on height
  // 0, the walls span -60 to 60.
  const float reach = plan::kWallHalf + kThick * 0.5f;
  const float length = 2 * plan::kWallHalf + 2 * kThick;
  const struct {
    const char* name;
    vec3 centre;
    vec3 size;
  } walls[] = {
      {"WallEast", {reach, 0, 0}, {kThick, kTall, length}},
      {"WallWest", {-reach, 0, 0}, {kThick, kTall, length}},
      {"WallNorth", {0, 0, reach}, {length, kTall, kThick}},
      {"WallSouth", {0, 0, -reach}, {length, kTall, kThick}},
  };
  for (const auto& wall : walls) {
    eng::GameObject& object = eng::createObject(world, wall.name, &ground.transform());
    auto& box = object.addComponent<eng::BoxCollider>();
    box.setCenter(wall.centre);
    box.setSize(wall.size);
  }
}

}  // namespace

eng::GameObject& buildForestGround(eng::World& world) {
  eng::GameObject& ground = eng::createObject(world, "ForestGround");
  ground.addComponent<eng::MeshRenderer>(groundMesh()).setCastShadows(false);
  const Grid& grid = groundGrid();
  // The grid is copied into the shape once, and colliders from later calls share it.
  static const auto shape =
      std::make_shared<const eng::TriangleMesh>(eng::TriangleMesh{grid.points, grid.triangles});
  ground.addComponent<eng::MeshCollider>().setMesh(shape);
  // Receives the whole grid, including the lake bed and the strip behind the walls, if the plan's
  // ground extends past them.
  ground.addComponent<eng::NavSurface>(grid.points, grid.triangles, kAreaForestFloor);

  eng::GameObject& water = eng::createObject(world, "Water", &ground.transform());
  // Opaque: the lake and the stream's pieces overlap where they meet.
  water.addComponent<eng::MeshRenderer>(waterMesh()).setCastShadows(false);
  addWalls(world, ground);
  return ground;
}

}  // namespace content
