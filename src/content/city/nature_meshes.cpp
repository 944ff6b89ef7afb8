// Trees of the four kinds the contact table knows, and the people.

#include <map>

#include <glm/gtc/matrix_transform.hpp>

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

// Rebuilds a life-size mesh scaled about the origin, so a trunk that starts at y = 0 stays on the
// ground. The scale is set before the append because it applies to geometry added after it. `life`
// is dereferenced, so it must hold a mesh.
eng::MeshRef shrunk(const eng::MeshRef& life) {
  MeshBuilder b;
  b.setTransform(glm::scale(glm::mat4(1), vec3(kTreeScale)));
  b.append(*life);
  return b.build();
}

}  // namespace

const eng::MeshRef& palmTree() {
  return sharedMesh([] {
    MeshBuilder b;
    const vec4 trunk{0.62f, 0.48f, 0.30f, 1};
    // The sideways offset grows with the square of the index (0, 0.06, 0.24, 0.54, 0.96), which
    // bends the trunk toward the crown at x = 1. Pieces are 1.45 tall but 1.4 apart, so they
    // overlap and leave no gap at the bends.
    for (int i = 0; i < 5; ++i) {
      const float fi = static_cast<float>(i);
      b.frustum({0.12f * fi * fi * 0.5f, 1.4f * fi, 0}, 0.28f - 0.03f * fi, 0.25f - 0.03f * fi,
                1.45f, 7, i % 2 ? trunk : pal::shade(trunk, 0.85f));
    }
    const vec3 top{1.0f, 7.0f, 0};
    for (int i = 0; i < 7; ++i) {
      // A frond's box starts at the crown's centre and runs out along its own X; the -25 degrees
      // about Z tip its outer end down.
      b.setTransform(partAt(top, {360.0f / 7.0f * static_cast<float>(i), 0, -25}));
      b.box({1.4f, 0, 0}, {2.8f, 0.08f, 0.6f}, i % 2 ? pal::kLeaf : pal::kLeafDark);
    }
    // Without this the sphere would be placed by the last frond's transform.
    b.resetTransform();
    b.sphere(top, 0.4f, 3, 6, pal::kDarkWood);
    return shrunk(b.build());
  });
}

const eng::MeshRef& bigTree() {
  return sharedMesh([] {
    MeshBuilder b;
    b.frustum({0, 0, 0}, 0.5f, 0.35f, 3.5f, 7, pal::kBark);
    b.sphere({0, 5.0f, 0}, 2.8f, 4, 8, pal::kLeaf);
    b.sphere({1.6f, 4.2f, 0.8f}, 1.8f, 4, 7, pal::kLeafDark);
    b.sphere({-1.4f, 4.4f, -0.9f}, 1.9f, 4, 7, pal::kLeafDark);
    return shrunk(b.build());
  });
}

const eng::MeshRef& tallTree() {
  return sharedMesh([] {
    MeshBuilder b;
    b.frustum({0, 0, 0}, 0.35f, 0.2f, 3.0f, 6, pal::kBark);
    b.cone({0, 2.0f, 0}, 2.2f, 4.0f, 8, pal::kLeafDark);
    b.cone({0, 4.5f, 0}, 1.7f, 3.5f, 8, pal::kLeaf);
    b.cone({0, 6.8f, 0}, 1.2f, 3.0f, 8, pal::kLeafDark);
    return shrunk(b.build());
  });
}

const eng::MeshRef& fatTree() {
  return sharedMesh([] {
    MeshBuilder b;
    b.frustum({0, 0, 0}, 0.9f, 0.7f, 2.2f, 8, pal::kBark);
    // The scale acts before the lift, so the ball is flattened about its own centre: 2.3 * 0.8
    // gives 1.84 up and down, and its underside at 1.56 hides the trunk's top at 2.2.
    b.setTransform(glm::scale(partAt({0, 3.4f, 0}), {1.3f, 0.8f, 1.3f}));
    b.sphere({0, 0, 0}, 2.3f, 4, 9, {0.45f, 0.62f, 0.20f, 1});
    return shrunk(b.build());
  });
}

const eng::MeshRef& person(int shirt) {
  static std::map<int, eng::MeshRef> cache;
  static constexpr vec4 kShirts[] = {pal::kRed,   pal::kBlue,   pal::kYellow,
                                     pal::kGreen, pal::kOrange, pal::kWhite};
  // Folds any number into 0 to 5, negatives too: -1 leaves remainder -1, then 5, the white shirt.
  const int index = ((shirt % 6) + 6) % 6;
  // A first request inserts an empty entry that is filled below. Map entries stay where they are
  // when others are added, so references returned earlier remain valid.
  eng::MeshRef& mesh = cache[index];
  if (mesh) return mesh;
  MeshBuilder b;
  const vec4 skin{0.90f, 0.72f, 0.56f, 1};
  const vec4 trousers{0.20f, 0.22f, 0.35f, 1};
  b.box({0, 0.45f, -0.12f}, {0.2f, 0.9f, 0.2f}, trousers);
  b.box({0, 0.45f, 0.12f}, {0.2f, 0.9f, 0.2f}, trousers);
  b.box({0, 1.25f, 0}, {0.3f, 0.75f, 0.5f}, kShirts[index]);
  b.box({0, 1.25f, -0.32f}, {0.14f, 0.65f, 0.14f}, skin);
  b.box({0, 1.25f, 0.32f}, {0.14f, 0.65f, 0.14f}, skin);
  b.sphere({0, 1.82f, 0}, 0.2f, 4, 7, skin);
  mesh = b.build();
  return mesh;
}

}  // namespace content::meshes
