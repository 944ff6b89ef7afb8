// Vehicles, containers, houses and the school props. Vehicles run along their local X.

#include <map>
#include <tuple>

#include "content/city/palette.h"
#include "content/city/prop_kit.h"
#include "content/city/prop_meshes.h"
#include "engine/render/mesh_builder.h"

namespace content::meshes {

using eng::MeshBuilder;
using glm::vec3;
using glm::vec4;
namespace pal = palette;

namespace {

// Four wheels at +-x, +-z, lying on their side.
void wheels(MeshBuilder& b, float x, float z, float radius) {
  for (const float sx : {-x, x}) {
    for (const float sz : {-z, z}) {
      // A cylinder stands along Y, so the quarter turn about X lays the axle along Z. The centre
      // at y = radius puts the tread on the ground, and starting at -0.15 with a width of 0.3
      // centres the tyre on sz. On a car (z 0.85) a tyre spans 0.70 to 1.00, so it shows 0.05
      // beyond the body's half width of 0.95.
      b.setTransform(partAt({sx, radius, sz}, {90, 0, 0}));
      b.cylinder({0, -0.15f, 0}, radius, 0.3f, 10, pal::kTyre);
    }
  }
  // Callers go on adding parts in mesh space, so the last wheel's transform must not stay set.
  b.resetTransform();
}

// Windows along both long sides of a box body.
void sideWindows(MeshBuilder& b, float fromX, float toX, float y, float halfWidth, float height,
                 vec4 glass) {
  // toX limits where a pane's step starts, not where the pane ends. Each pane covers x + 0.05 to x
  // + 0.85, leaving 0.3 between neighbours. The school bus (-3.9 to 3.3) gets seven, the last from
  // 2.75 to 3.55: past toX, but short of the body's end at 3.7.
  for (float x = fromX; x < toX - 0.1f; x += 1.1f) {
    // Centred 0.01 outside the wall and 0.02 thick, the pane has its back on the wall's plane and
    // its face clear of it, so glass and wall do not fight for the same surface.
    b.box({x + 0.45f, y, -halfWidth - 0.01f}, {0.8f, height, 0.02f}, glass);
    b.box({x + 0.45f, y, halfWidth + 0.01f}, {0.8f, height, 0.02f}, glass);
  }
}

// The front is +X: lamps at that end, the red strip at the other. Stacked parts overlap a little
// so that no gap opens: the body ends at 1.15 and the glass starts at 1.125, the glass ends at
// 1.775 and the roof starts at 1.76.
eng::MeshRef buildCar(vec4 paint, bool taxiSign) {
  MeshBuilder b;
  b.box({0, 0.75f, 0}, {4.2f, 0.8f, 1.9f}, paint);
  b.box({-0.2f, 1.45f, 0}, {2.2f, 0.65f, 1.7f}, pal::kGlass);
  b.box({-0.2f, 1.8f, 0}, {2.0f, 0.08f, 1.6f}, paint);
  b.box({2.11f, 0.8f, 0.6f}, {0.02f, 0.2f, 0.35f}, pal::kLamp);
  b.box({2.11f, 0.8f, -0.6f}, {0.02f, 0.2f, 0.35f}, pal::kLamp);
  b.box({-2.11f, 0.85f, 0}, {0.02f, 0.18f, 1.5f}, pal::kRed);
  if (taxiSign) b.box({-0.2f, 1.95f, 0}, {0.6f, 0.25f, 0.3f}, pal::kWhite);
  wheels(b, 1.3f, 0.85f, 0.4f);
  return b.build();
}

}  // namespace

const eng::MeshRef& car(int paint) {
  static std::map<int, eng::MeshRef> cache;
  constexpr int kPaints = static_cast<int>(std::size(pal::kCarPaints));
  // % keeps the sign of its left side, so the second step lifts negative paints into range: with
  // five colours, -1 would become 4 and 7 would become 2.
  const int index = ((paint % kPaints) + kPaints) % kPaints;
  // A colour not built yet shows up as an empty reference. Entries of a std::map stay where they
  // are, so references returned earlier survive later insertions.
  eng::MeshRef& mesh = cache[index];
  if (!mesh) mesh = buildCar(pal::kCarPaints[index], false);
  return mesh;
}

const eng::MeshRef& taxi() {
  return sharedMesh([] { return buildCar(pal::kYellow, true); });
}

const eng::MeshRef& van() {
  return sharedMesh([] {
    MeshBuilder b;
    const vec4 paint{0.92f, 0.92f, 0.95f, 1};
    b.box({-0.4f, 1.4f, 0}, {4.0f, 2.2f, 2.0f}, paint);
    b.box({1.95f, 1.0f, 0}, {1.1f, 1.4f, 1.9f}, paint);
    b.box({2.2f, 1.55f, 0}, {0.6f, 0.6f, 1.7f}, pal::kGlass);
    b.box({-0.4f, 1.6f, -1.01f}, {2.6f, 0.5f, 0.02f}, pal::kOrange);
    b.box({-0.4f, 1.6f, 1.01f}, {2.6f, 0.5f, 0.02f}, pal::kOrange);
    wheels(b, 1.6f, 0.9f, 0.45f);
    return b.build();
  });
}

const eng::MeshRef& boat() {
  return sharedMesh([] {
    MeshBuilder b;
    const vec4 hull{0.92f, 0.92f, 0.90f, 1};
    b.box({-0.5f, 0.6f, 0}, {6.0f, 1.2f, 2.6f}, hull);
    b.box({-0.5f, 0.15f, 0}, {6.0f, 0.3f, 2.62f}, pal::kBlue);
    // The bow is a square box turned by 45 degrees. Half its diagonal is 1.84 * 0.707 = 1.30, the
    // hull's half width, so its side corners meet the hull's end at x = 2.5 and the front corner
    // makes a point at 3.8. The rear half is hidden inside the hull.
    b.setTransform(partAt({2.5f, 0, 0}, {0, 45, 0}));
    b.box({0, 0.6f, 0}, {1.84f, 1.2f, 1.84f}, hull);
    b.resetTransform();
    b.box({-1.2f, 1.7f, 0}, {2.4f, 1.0f, 2.0f}, pal::kWhite);
    b.box({-0.2f, 1.75f, 0}, {0.4f, 0.6f, 1.9f}, pal::kGlass);
    b.cylinder({-1.6f, 2.2f, 0}, 0.08f, 1.6f, 6, pal::kMetal);
    return b.build();
  });
}

const eng::MeshRef& oilTanker() {
  return sharedMesh([] {
    MeshBuilder b;
    b.box({3.2f, 1.4f, 0}, {2.0f, 2.2f, 2.3f}, pal::kRed);
    b.box({3.7f, 1.9f, 0}, {1.0f, 0.8f, 2.1f}, pal::kGlass);
    b.box({-0.8f, 0.6f, 0}, {8.0f, 0.4f, 2.0f}, pal::kDarkMetal);
    // Turning by -90 about Z points the cylinder's length along +X, so the tank runs from -4.4 to
    // 2.6 and its front reaches 0.4 into the cab, which starts at 2.2.
    b.setTransform(partAt({-4.4f, 1.9f, 0}, {0, 0, -90}));
    b.cylinder({0, 0, 0}, 1.15f, 7.0f, 12, pal::kWhite);
    b.resetTransform();
    b.box({-0.9f, 1.9f, -1.16f}, {6.8f, 0.4f, 0.02f}, pal::kOrange);
    b.box({-0.9f, 1.9f, 1.16f}, {6.8f, 0.4f, 0.02f}, pal::kOrange);
    wheels(b, 2.8f, 1.0f, 0.5f);
    wheels(b, -3.5f, 1.0f, 0.5f);
    return b.build();
  });
}

const eng::MeshRef& homeContainer() {
  return sharedMesh([] {
    MeshBuilder b;
    const vec4 wall{0.86f, 0.84f, 0.74f, 1};
    b.occludingBox({0, 1.7f, 0}, {7.0f, 2.6f, 2.8f}, wall);
    b.box({0, 3.05f, 0}, {7.2f, 0.15f, 3.0f}, pal::kDarkMetal);
    b.box({0, 1.0f, -1.41f}, {7.0f, 0.25f, 0.02f}, pal::kBlue);
    b.box({0, 1.0f, 1.41f}, {7.0f, 0.25f, 0.02f}, pal::kBlue);
    sideWindows(b, -2.8f, 2.6f, 2.0f, 1.4f, 0.8f, pal::kGlass);
    b.box({3.51f, 1.6f, 0}, {0.02f, 2.0f, 0.9f}, pal::kDarkWood);
    b.box({0, 0.3f, 0}, {6.0f, 0.2f, 2.2f}, pal::kDarkMetal);
    // The tyres reach up to 0.8 while the walls start at 0.4, and they stay within the walls' half
    // width of 1.4, so just their lower halves show.
    wheels(b, 0.9f, 1.2f, 0.4f);
    return b.build();
  });
}

const eng::MeshRef& dumpsterIntact() {
  return sharedMesh([] {
    MeshBuilder b;
    const vec4 bin{0.15f, 0.45f, 0.28f, 1};
    b.box({0, 0.75f, 0}, {2.2f, 1.2f, 1.3f}, bin);
    b.box({0, 1.4f, 0.05f}, {2.25f, 0.1f, 1.4f}, pal::shade(bin, 0.7f));
    b.box({0, 0.9f, -0.66f}, {1.6f, 0.08f, 0.02f}, pal::kYellow);
    for (const float x : {-0.9f, 0.9f})
      for (const float z : {-0.5f, 0.5f}) b.box({x, 0.08f, z}, {0.16f, 0.16f, 0.16f}, pal::kTyre);
    return b.build();
  });
}

const eng::MeshRef& dumpsterWrecked() {
  return sharedMesh([] {
    MeshBuilder b;
    // Shell and rust plate share one tilt, which presses the low end about 0.1 into the ground.
    // The loose piece comes after the reset and lies level.
    b.setTransform(partAt({0, 0, 0}, {0, 12, -8}));
    b.box({0, 0.45f, 0}, {2.3f, 0.8f, 1.4f}, pal::kScorch);
    b.box({0.3f, 0.9f, 0.2f}, {1.2f, 0.2f, 1.0f}, pal::kRust);
    b.resetTransform();
    b.box({-1.4f, 0.15f, 0.7f}, {0.6f, 0.3f, 0.5f}, pal::kDarkMetal);
    return b.build();
  });
}

const eng::MeshRef& house() {
  return sharedMesh([] {
    MeshBuilder b;
    const vec4 wall{0.95f, 0.90f, 0.78f, 1};
    b.occludingBox({0, 1.6f, 0}, {6.0f, 3.2f, 5.0f}, wall);
    b.setTransform(partAt({0, 3.2f, 0}, {0, 45, 0}) * glm::scale(glm::mat4(1), {1.25f, 1, 1.05f}));
    // The base lies at 3.2, the top of the walls, and the tip reaches 5.6.
    b.cone({0, 0, 0}, 4.4f, 2.4f, 4, {0.70f, 0.25f, 0.18f, 1});
    b.resetTransform();
    b.box({0, 1.1f, -2.51f}, {1.0f, 2.2f, 0.02f}, pal::kDarkWood);
    b.box({-1.9f, 1.8f, -2.51f}, {1.0f, 0.9f, 0.02f}, pal::kGlass);
    b.box({1.9f, 1.8f, -2.51f}, {1.0f, 0.9f, 0.02f}, pal::kGlass);
    b.box({3.01f, 1.8f, 0}, {0.02f, 0.9f, 1.2f}, pal::kGlass);
    b.box({-3.01f, 1.8f, 0}, {0.02f, 0.9f, 1.2f}, pal::kGlass);
    return b.build();
  });
}

const eng::MeshRef& schoolBus() {
  return sharedMesh([] {
    MeshBuilder b;
    b.occludingBox({-0.3f, 1.5f, 0}, {8.0f, 2.2f, 2.4f}, pal::kYellow);
    b.box({4.2f, 1.0f, 0}, {1.2f, 1.2f, 2.3f}, pal::kYellow);
    b.box({4.81f, 1.0f, 0}, {0.02f, 0.4f, 2.0f}, pal::kDarkMetal);
    b.box({3.71f, 1.95f, 0}, {0.02f, 0.9f, 2.1f}, pal::kGlass);
    sideWindows(b, -3.9f, 3.3f, 1.95f, 1.2f, 0.7f, pal::kGlass);
    b.box({-0.3f, 1.15f, -1.21f}, {8.0f, 0.12f, 0.02f}, pal::kTyre);
    b.box({-0.3f, 1.15f, 1.21f}, {8.0f, 0.12f, 0.02f}, pal::kTyre);
    wheels(b, 2.8f, 1.05f, 0.5f);
    wheels(b, -2.8f, 1.05f, 0.5f);
    return b.build();
  });
}

const eng::MeshRef& playSlide() {
  return sharedMesh([] {
    MeshBuilder b;
    b.box({-1.2f, 1.0f, 0}, {1.2f, 0.12f, 1.2f}, pal::kBlue);
    for (const float x : {-1.7f, -0.7f})
      for (const float z : {-0.5f, 0.5f}) b.box({x, 0.5f, z}, {0.1f, 1.0f, 0.1f}, pal::kRed);
    // The position is the chute's middle. With half its length at 1.3, the -32 degrees put the top
    // near x -0.50, y 1.24 and the foot near x 1.70, just under the ground.
    b.setTransform(partAt({0.6f, 0.55f, 0}, {0, 0, -32}));
    b.box({0, 0, 0}, {2.6f, 0.08f, 0.9f}, pal::kYellow);
    b.resetTransform();
    b.setTransform(partAt({-2.2f, 0.55f, 0}, {0, 0, 60}));
    b.box({0, 0, 0}, {1.3f, 0.08f, 0.7f}, pal::kGreen);
    return b.build();
  });
}

const eng::MeshRef& scorchedWreck(vec3 size) {
  // Sizes are compared exactly, so props share a shell when they pass the same three numbers, as
  // sedans and taxis do.
  static std::map<std::tuple<float, float, float>, eng::MeshRef> cache;
  eng::MeshRef& mesh = cache[{size.x, size.y, size.z}];
  if (mesh) return mesh;
  // A burnt shell a little larger than the intact body, so it covers it once shown.
  MeshBuilder b;
  b.setTransform(partAt({0, 0, 0}, {0, 0, 3}));
  // Up to 1.01 of the height; the rust plate spans 0.98 to 1.10, so it is sunk into the shell's
  // top.
  b.box({0, size.y * 0.5f, 0}, {size.x * 1.03f, size.y * 1.02f, size.z * 1.04f}, pal::kScorch);
  b.box({size.x * 0.1f, size.y * 1.04f, 0}, {size.x * 0.6f, size.y * 0.12f, size.z * 0.9f},
        pal::kRust);
  mesh = b.build();
  return mesh;
}

}  // namespace content::meshes
