/*
 * Assembles the two large traffic vehicles from coloured boxes and cylinders, with the front
 * towards +X and the wheels resting on y = 0. Each mesh is built on its first request and kept in
 * a static, so later callers share it by reference. axle and wheel are the common undercarriage
 * for both.
 */
#include "content/life/traffic_meshes.h"

#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "content/city/palette.h"
#include "engine/render/mesh_builder.h"

namespace content::traffic_meshes {

using eng::MeshBuilder;
using glm::vec3;
using glm::vec4;
namespace pal = palette;

namespace {

// The cylinder is made around the wheel's centre, then turned so its axis runs across the vehicle,
// and lifted by its radius to touch the ground. The transform must be reset, or later boxes would
// be turned and moved too.
void wheel(MeshBuilder& b, float x, float z, float radius) {
  b.setTransform(
      glm::rotate(glm::translate(glm::mat4(1), {x, radius, z}), glm::radians(90.0f), {1, 0, 0}));
  b.cylinder({0, -0.15f, 0}, radius, 0.3f, 10, pal::kTyre);
  b.resetTransform();
}

void axle(MeshBuilder& b, float x, float halfTrack, float radius) {
  wheel(b, x, -halfTrack, radius);
  wheel(b, x, halfTrack, radius);
}

}  // namespace

const eng::MeshRef& cityBus() {
  static const eng::MeshRef mesh = [] {
    MeshBuilder b;
    const vec4 paint{0.15f, 0.55f, 0.35f, 1};
    b.box({0, 1.75f, 0}, {10.5f, 2.5f, 2.5f}, paint);
    b.box({0, 0.6f, 0}, {10.3f, 0.3f, 2.3f}, pal::kDarkMetal);
    b.box({0, 3.05f, 0}, {9.8f, 0.12f, 2.3f}, pal::kWhite);  // roof
    for (int i = 0; i < 6; ++i) {
      const float x = -4.2f + 1.5f * static_cast<float>(i);
      // The side wall ends at z = 1.25, so a pane 0.02 thick centred at 1.26 lies just outside it
      // and does not share its surface.
      for (const float z : {-1.26f, 1.26f}) b.box({x, 2.15f, z}, {1.3f, 0.9f, 0.02f}, pal::kGlass);
    }
    b.box({5.26f, 2.1f, 0}, {0.02f, 1.2f, 2.2f}, pal::kGlass);  // windscreen
    b.box({5.26f, 1.0f, 0}, {0.03f, 0.3f, 1.8f}, pal::kLamp);
    b.box({3.6f, 1.55f, 1.26f}, {1.0f, 1.9f, 0.03f}, pal::kDarkMetal);  // door
    b.box({0, 1.35f, 1.27f}, {10.5f, 0.25f, 0.02f}, pal::kYellow);      // stripe
    b.box({0, 1.35f, -1.27f}, {10.5f, 0.25f, 0.02f}, pal::kYellow);
    axle(b, 3.6f, 1.1f, 0.55f);
    axle(b, -3.4f, 1.1f, 0.55f);
    return b.build();
  }();
  return mesh;
}

const eng::MeshRef& truck(int paint) {
  static std::map<int, eng::MeshRef> cache;
  constexpr int kPaints = static_cast<int>(std::size(pal::kCarPaints));
  // Any paint number is usable: negatives wrap as well, so -1 picks the last paint. The paint
  // colours the cab and the side bands, while the cargo box stays white.
  const int index = ((paint % kPaints) + kPaints) % kPaints;
  // Indexing inserts an empty ref for a new paint, which is what the test below detects. Map
  // entries do not move, so references returned earlier survive later insertions.
  eng::MeshRef& mesh = cache[index];
  if (!mesh) {
    MeshBuilder b;
    const vec4 cab = pal::kCarPaints[index];
    b.box({2.6f, 1.5f, 0}, {1.8f, 2.0f, 2.3f}, cab);
    b.box({3.51f, 1.9f, 0}, {0.02f, 0.9f, 2.0f}, pal::kGlass);
    b.box({3.52f, 0.9f, 0}, {0.03f, 0.25f, 1.7f}, pal::kLamp);
    b.box({-1.0f, 1.9f, 0}, {5.2f, 2.7f, 2.4f}, pal::kWhite);  // cargo box
    b.box({-1.0f, 2.0f, 1.21f}, {4.0f, 0.8f, 0.02f}, cab);     // the firm's band
    b.box({-1.0f, 2.0f, -1.21f}, {4.0f, 0.8f, 0.02f}, cab);
    b.box({0.2f, 0.55f, 0}, {7.4f, 0.3f, 1.8f}, pal::kDarkMetal);
    axle(b, 2.5f, 1.05f, 0.5f);
    axle(b, -2.0f, 1.05f, 0.5f);
    axle(b, -3.1f, 1.05f, 0.5f);
    mesh = b.build();
  }
  return mesh;
}

}  // namespace content::traffic_meshes
