/*
 * Assembles each mesh from a few coloured primitives in a builder, with a transform set before the
 * tilted or stretched parts and reset before parts placed in plain mesh coordinates. Trees, bushes
 * and rocks are kept in static arrays that are filled whole on the first call and then indexed by
 * kind or variant, so callers get references that stay valid for the rest of the run. The tree
 * arrays and the two size tables follow the order of the tree enum and have to change together.
 */
#include "content/forest/forest_meshes.h"

#include <array>
#include <cmath>

#include "content/city/prop_kit.h"
#include "content/city/prop_meshes.h"
#include "engine/render/mesh_builder.h"

namespace content::forest_meshes {

using eng::MeshBuilder;
using glm::vec3;
using glm::vec4;
using meshes::partAt;

namespace {

constexpr vec4 kBark{0.38f, 0.26f, 0.16f, 1};
constexpr vec4 kDarkBark{0.27f, 0.19f, 0.12f, 1};
constexpr vec4 kBirchBark{0.90f, 0.88f, 0.82f, 1};
constexpr vec4 kBirchMark{0.16f, 0.15f, 0.14f, 1};
constexpr vec4 kPine{0.13f, 0.36f, 0.22f, 1};
constexpr vec4 kPineLight{0.18f, 0.44f, 0.25f, 1};
constexpr vec4 kOak{0.24f, 0.50f, 0.18f, 1};
constexpr vec4 kOakLight{0.36f, 0.58f, 0.20f, 1};
constexpr vec4 kBirchLeaf{0.52f, 0.68f, 0.22f, 1};
constexpr vec4 kDeadWood{0.48f, 0.42f, 0.36f, 1};
constexpr vec4 kStone{0.52f, 0.52f, 0.50f, 1};
constexpr vec4 kStoneDark{0.40f, 0.40f, 0.40f, 1};
constexpr vec4 kMossStone{0.36f, 0.45f, 0.28f, 1};

// Scales the colour but leaves alpha alone. Nothing is clamped, so a factor above 1 needs room in
// the channels: the light pine green of 0.44 times 1.1 gives 0.484.
vec4 shade(vec4 c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

eng::MeshRef buildPine() {
  MeshBuilder b;
  b.frustum({0, 0, 0}, 0.55f, 0.3f, 5.0f, 7, kBark);
  // Each row is a cone's base height, radius and height. Every tier starts below the tip of the
  // one before, so no trunk shows between them: the first ends at 3.0 + 5.0 = 8.0 and the second
  // starts at 5.6. The trunk's top at 5.0 is hidden inside the first tier.
  const float tiers[][3] = {
      {3.0f, 3.4f, 5.0f}, {5.6f, 2.7f, 4.4f}, {8.0f, 2.0f, 3.9f}, {10.2f, 1.3f, 3.6f}};
  for (std::size_t i = 0; i < std::size(tiers); ++i) {
    b.cone({0, tiers[i][0], 0}, tiers[i][1], tiers[i][2], 8, i % 2 ? kPineLight : kPine);
  }
  return b.build();
}

eng::MeshRef buildOak() {
  MeshBuilder b;
  b.frustum({0, 0, 0}, 0.9f, 0.6f, 4.2f, 8, kDarkBark);
  // Both limbs start below the trunk's top at 4.2, so their lower ends are buried in the wood.
  b.setTransform(partAt({0, 3.6f, 0}, {35, 0, -40}));
  b.frustum({0, 0, 0}, 0.35f, 0.2f, 2.6f, 6, kDarkBark);
  b.setTransform(partAt({0, 3.4f, 0}, {200, 0, 38}));
  b.frustum({0, 0, 0}, 0.35f, 0.2f, 2.4f, 6, kDarkBark);
  b.resetTransform();
  // The main crown reaches down to 7.0 - 3.3 = 3.7, below the trunk's top, which leaves no gap
  // under the leaves.
  b.sphere({0, 7.0f, 0}, 3.3f, 4, 9, kOak);
  b.sphere({2.1f, 6.1f, 0.9f}, 2.3f, 4, 8, kOakLight);
  b.sphere({-1.9f, 6.3f, -1.2f}, 2.4f, 4, 8, shade(kOak, 0.85f));
  b.sphere({0.4f, 8.6f, -0.6f}, 2.0f, 4, 8, kOakLight);
  return b.build();
}

eng::MeshRef buildBirch() {
  MeshBuilder b;
  b.frustum({0, 0, 0}, 0.38f, 0.24f, 7.5f, 6, kBirchBark);
  for (int i = 0; i < 5; ++i) {
    // The marks climb from 0.8 to 6.0 in steps of 1.3 while turning 72 degrees each time, so the
    // five go once around the trunk and stay below its top at 7.5.
    const float y = 0.8f + 1.3f * static_cast<float>(i);
    b.setTransform(partAt({0, y, 0}, {72.0f * static_cast<float>(i), 0, 0}));
    b.box({0.33f, 0, 0}, {0.08f, 0.18f, 0.3f}, kBirchMark);
  }
  b.resetTransform();
  // The scale acts on the sphere before it is lifted, so only its height stretches: radius 2.0
  // becomes 3.2 upwards and the crown ends at 8.3 + 3.2 = 11.5, the birch's entry in the height
  // table.
  b.setTransform(glm::scale(partAt({0, 8.3f, 0}), {1, 1.6f, 1}));
  b.sphere({0, 0, 0}, 2.0f, 4, 8, kBirchLeaf);
  b.resetTransform();
  b.sphere({0.9f, 7.0f, 0.6f}, 1.4f, 3, 7, shade(kBirchLeaf, 0.9f));
  return b.build();
}

eng::MeshRef buildSnag() {
  MeshBuilder b;
  b.frustum({0, 0, 0}, 0.6f, 0.25f, 8.0f, 6, kDeadWood);
  b.setTransform(partAt({0, 4.5f, 0}, {20, 0, -50}));
  b.frustum({0, 0, 0}, 0.22f, 0.08f, 2.8f, 5, kDeadWood);
  b.setTransform(partAt({0, 6.0f, 0}, {160, 0, 45}));
  b.frustum({0, 0, 0}, 0.2f, 0.07f, 2.2f, 5, kDeadWood);
  b.setTransform(partAt({0, 3.0f, 0}, {270, 0, 60}));
  b.frustum({0, 0, 0}, 0.18f, 0.06f, 1.8f, 5, shade(kDeadWood, 0.85f));
  return b.build();
}

// A lumpy boulder: a squashed sphere with a few corners pushed out.
eng::MeshRef buildRock(int variant) {
  MeshBuilder b;
  const float squash[] = {0.6f, 0.75f, 0.5f};
  const int i = variant % 3;
  // The squash works about the sphere's own centre, before the turn and the lift. For variant 0
  // the radius of 2.0 shrinks to 1.2 in height, so the boulder spans about -0.4 to 2.0; all three
  // variants dip below y = 0, which hides the underside.
  b.setTransform(glm::scale(partAt({0, 0.8f, 0}, {25.0f * static_cast<float>(i), 0, 0}),
                            {1.3f, squash[i], 1.0f}));
  b.sphere({0, 0, 0}, 2.0f, 3, 6, i == 1 ? kStoneDark : kStone);
  b.resetTransform();
  b.setTransform(glm::scale(partAt({0.9f, 0.4f, 0.5f}, {60, 0, 0}), {1, 0.7f, 1}));
  b.sphere({0, 0, 0}, 1.2f, 3, 5, i == 2 ? kMossStone : kStoneDark);
  return b.build();
}

}  // namespace

const eng::MeshRef& tree(TreeKind kind) {
  // The kind is used directly as the index, so this list must keep the enum's order and have an
  // entry for each kind.
  static const std::array<eng::MeshRef, kTreeKindCount> trees{buildPine(), buildOak(), buildBirch(),
                                                              buildSnag()};
  return trees[static_cast<std::size_t>(kind)];
}

float treeHeight(TreeKind kind) {
  constexpr float heights[] = {13.5f, 10.0f, 11.5f, 8.0f};
  return heights[static_cast<std::size_t>(kind)];
}

float treeWidth(TreeKind kind) {
  // These are close to the trunk's diameter at the ground, not the crown's: the oak's trunk is 1.8
  // across and gets 2.2, while its crown is over 6 wide.
  constexpr float widths[] = {1.6f, 2.2f, 1.2f, 1.2f};
  return widths[static_cast<std::size_t>(kind)];
}

const eng::MeshRef& bush(int variant) {
  // One lambda call fills both bushes, so the first request for either variant builds the pair.
  static const std::array<eng::MeshRef, 2> bushes = [] {
    std::array<eng::MeshRef, 2> made;
    for (int v = 0; v < 2; ++v) {
      MeshBuilder b;
      const vec4 leaf = v == 0 ? kOak : kPineLight;
      b.sphere({0, 0.7f, 0}, 1.2f, 3, 7, leaf);
      b.sphere({0.9f, 0.5f, 0.3f}, 0.8f, 3, 6, shade(leaf, 0.85f));
      b.sphere({-0.7f, 0.55f, -0.5f}, 0.9f, 3, 6, shade(leaf, 1.1f));
      made[static_cast<std::size_t>(v)] = b.build();
    }
    return made;
  }();
  // Variants must not be negative: 3 wraps to 1, but a negative remainder would turn into a huge
  // index. The rocks follow the same rule.
  return bushes[static_cast<std::size_t>(variant % 2)];
}

const eng::MeshRef& fern() {
  return sharedMesh([] {
    MeshBuilder b;
    for (int i = 0; i < 6; ++i) {
      // Six fronds 60 degrees apart make a full turn, with the two greens alternating.
      b.setTransform(partAt({0, 0.05f, 0}, {60.0f * static_cast<float>(i), 0, -35}));
      b.box({0.7f, 0, 0}, {1.4f, 0.05f, 0.35f}, i % 2 ? kPineLight : kOakLight);
    }
    return b.build();
  });
}

const eng::MeshRef& flowers() {
  return sharedMesh([] {
    MeshBuilder b;
    const vec4 petals[] = {{0.95f, 0.85f, 0.25f, 1},
                           {0.92f, 0.92f, 0.95f, 1},
                           {0.75f, 0.45f, 0.85f, 1},
                           {0.95f, 0.45f, 0.35f, 1}};
    for (int i = 0; i < 7; ++i) {
      // A step of 2.4 radians is close to the golden angle of 137.5 degrees, so successive flowers
      // don't line up. The two reach factors repeat every three and every four flowers, which
      // breaks up the spacing further: flower 5 uses 1.2 along x and 0.7 along z.
      const float a = 2.4f * static_cast<float>(i);
      const vec3 at{std::cos(a) * 0.4f * static_cast<float>(i % 3 + 1), 0,
                    std::sin(a) * 0.35f * static_cast<float>(i % 4 + 1)};
      b.box(at + vec3(0, 0.2f, 0), {0.05f, 0.4f, 0.05f}, kOak);
      b.box(at + vec3(0, 0.42f, 0), {0.22f, 0.1f, 0.22f}, petals[i % 4]);
    }
    return b.build();
  });
}

const eng::MeshRef& rock(int variant) {
  static const std::array<eng::MeshRef, 3> rocks{buildRock(0), buildRock(1), buildRock(2)};
  return rocks[static_cast<std::size_t>(variant % 3)];
}

const eng::MeshRef& log() {
  return sharedMesh([] {
    MeshBuilder b;
    // A frustum grows along its own y axis, so the quarter turn lays it along x from -3 to 3. The
    // lift of 0.55 equals the thick end's radius, which rests that end on the ground.
    b.setTransform(partAt({-3, 0.55f, 0}, {0, 0, -90}));
    b.frustum({0, 0, 0}, 0.55f, 0.45f, 6.0f, 7, kBark);
    b.resetTransform();
    b.setTransform(partAt({1.0f, 0.9f, 0.3f}, {0, 0, -30}));
    b.frustum({0, 0, 0}, 0.15f, 0.06f, 1.2f, 5, kDarkBark);
    return b.build();
  });
}

const eng::MeshRef& stump() {
  return sharedMesh([] {
    MeshBuilder b;
    b.frustum({0, 0, 0}, 0.8f, 0.6f, 0.9f, 8, kDarkBark);
    // A thin pale disc forms the cut face. It stands 0.02 above the frustum's top, so the two
    // surfaces don't coincide and flicker.
    b.cylinder({0, 0.9f, 0}, 0.58f, 0.02f, 8, {0.72f, 0.58f, 0.38f, 1});
    return b.build();
  });
}

}  // namespace content::forest_meshes
