#include "content/city/building_meshes.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "content/city/palette.h"
#include "engine/render/mesh_builder.h"

namespace content::meshes {

using glm::vec3;
using glm::vec4;
namespace pal = palette;

namespace {

// Past this distance a window's frame depth (0.1) is under a pixel: the stand-in draws each
// window as its front face alone, a sixth of the triangles.
constexpr float kFlatWindowsBeyond = 70.0f;
constexpr float kWindowHalfHeight = 0.8f;
// How far a window's front stands out from its wall, and how far at least the windows keep from
// the wall's ends (windowRow is given the wall less a metre) and from the roof.
constexpr float kWindowStandOff = 0.11f;
constexpr float kWindowMargin = std::min(0.5f, kFloorHeight * 0.5f - kWindowHalfHeight);

enum class Windows { Boxes, Flat };

// One row of windows along a wall: `along` is the wall's direction, `out` its outward normal.
void windowRow(eng::MeshBuilder& b, vec3 wallCentre, vec3 along, vec3 out, float length, float y,
               int seed, Windows windows) {
  const int count = static_cast<int>(length / 2.6f);
  const float step = length / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const float offset = -length * 0.5f + step * (static_cast<float>(i) + 0.5f);
    const vec4 glass = ((i * 7 + seed * 13) % 5) == 0 ? pal::kGlassLit : pal::kGlass;
    const vec3 centre = wallCentre + along * offset + out * 0.06f + vec3(0, y, 0);
    if (windows == Windows::Boxes) {
      const vec3 size = glm::abs(along) * (step * 0.6f) + vec3(0, kWindowHalfHeight * 2.0f, 0) +
                        glm::abs(out) * 0.1f;
      b.boxAgainst(centre, size, -out, glass);  // on the wall
      continue;
    }
    // The box's front face: corners clockwise seen from outside.
    const vec3 front = centre + out * 0.05f;
    const vec3 right = vec3(-out.z, 0, out.x) * (step * 0.3f);
    const vec3 up{0, kWindowHalfHeight, 0};
    b.quad(front - right + up, front + right + up, front + right - up, front - right - up, glass);
  }
}

eng::MeshRef buildBuilding(const BuildingLook& look, Windows windows) {
  eng::MeshBuilder b;
  const vec4 wall = pal::kWalls[look.wall % static_cast<int>(std::size(pal::kWalls))];
  const float height = kFloorHeight * static_cast<float>(look.floors);
  const vec3 half{look.footprint.x * 0.5f, 0, look.footprint.y * 0.5f};
  b.occludingBox({0, height * 0.5f, 0}, {look.footprint.x, height, look.footprint.y}, wall);
  b.box({0, height + 0.3f, 0}, {look.footprint.x + 0.6f, 0.6f, look.footprint.y + 0.6f},
        pal::shade(wall, 0.7f));
  b.box({half.x * 0.3f, height + 1.2f, -half.z * 0.2f}, {3.0f, 1.8f, 3.0f}, pal::kMetal);
  struct Side {
    vec3 centre, along, out;
    float length;
  };
  const Side sides[] = {{{0, 0, -half.z}, {1, 0, 0}, {0, 0, -1}, look.footprint.x},
                        {{0, 0, half.z}, {1, 0, 0}, {0, 0, 1}, look.footprint.x},
                        {{-half.x, 0, 0}, {0, 0, 1}, {-1, 0, 0}, look.footprint.y},
                        {{half.x, 0, 0}, {0, 0, 1}, {1, 0, 0}, look.footprint.y}};
  int seed = look.wall;
  for (const Side& side : sides) {
    // Shop front: a dark glass band under a coloured awning.
    b.boxAgainst(
        side.centre + side.out * 0.06f + vec3(0, 1.4f, 0),
        glm::abs(side.along) * (side.length * 0.8f) + vec3(0, 2.2f, 0) + glm::abs(side.out) * 0.1f,
        -side.out, pal::shade(pal::kGlass, 0.7f));
    b.boxAgainst(
        side.centre + side.out * 0.7f + vec3(0, 2.9f, 0),
        glm::abs(side.along) * (side.length * 0.8f) + vec3(0, 0.2f, 0) + glm::abs(side.out) * 1.4f,
        -side.out, pal::kCarPaints[(seed + 1) % 6]);
    // The body hides a wall's windows from the sun shining on its back: shadows need none.
    b.onWall(side.out, kWindowStandOff, kWindowMargin, [&] {
      for (int floor = 1; floor < look.floors; ++floor) {
        windowRow(b, side.centre, side.along, side.out, side.length - 1.0f,
                  kFloorHeight * (static_cast<float>(floor) + 0.5f), seed + floor, windows);
      }
    });
    ++seed;
  }
  return b.build();
}

}  // namespace

const eng::MeshRef& building(const BuildingLook& look) {
  static std::map<std::tuple<float, float, int, int>, eng::MeshRef> cache;
  // The key must hold every field that shapes the mesh. Map entries stay put as others are added,
  // so returned references remain valid.
  eng::MeshRef& mesh = cache[{look.footprint.x, look.footprint.y, look.floors, look.wall}];
  if (!mesh) {
    mesh = eng::withLod(buildBuilding(look, Windows::Boxes), buildBuilding(look, Windows::Flat),
                        kFlatWindowsBeyond);
  }
  return mesh;
}

}  // namespace content::meshes
