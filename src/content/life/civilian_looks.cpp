/*
 * Defines twelve fixed civilian looks and builds the trunk, arm and leg meshes for them. A caller
 * asks for a part by look number; the number is wrapped into the table, and the mesh is built on
 * first use and then shared by everyone with that look. Meshes are modelled around their joint, so
 * a clip can turn them without any further offset.
 */
#include "content/life/civilian_looks.h"

#include <array>
#include <map>
#include <utility>

#include "content/city/palette.h"
#include "engine/render/mesh_builder.h"

namespace content {

using glm::vec3;
using glm::vec4;
namespace pal = palette;

namespace {

constexpr vec4 kSkins[] = {{0.96f, 0.80f, 0.66f, 1},
                           {0.85f, 0.64f, 0.46f, 1},
                           {0.62f, 0.42f, 0.28f, 1},
                           {0.40f, 0.26f, 0.18f, 1}};
constexpr vec4 kHair[] = {{0.10f, 0.08f, 0.07f, 1},
                          {0.36f, 0.22f, 0.12f, 1},
                          {0.88f, 0.74f, 0.40f, 1},
                          {0.70f, 0.70f, 0.70f, 1}};
constexpr vec4 kTrousers[] = {{0.20f, 0.28f, 0.50f, 1},
                              {0.12f, 0.12f, 0.14f, 1},
                              {0.62f, 0.55f, 0.40f, 1},
                              {0.40f, 0.40f, 0.42f, 1}};
constexpr vec4 kShirts[] = {pal::kRed,
                            pal::kBlue,
                            pal::kYellow,
                            pal::kGreen,
                            pal::kWhite,
                            pal::kOrange,
                            {0.55f, 0.30f, 0.65f, 1},
                            {0.30f, 0.70f, 0.75f, 1}};
constexpr vec4 kShoe{0.12f, 0.10f, 0.09f, 1};

// Builds the table once, on first use. Different steps through the colour lists keep the looks
// apart: stepping by 3 through eight shirts gives looks 0 to 7 a different shirt each. Look 7, for
// example, gets skin 3, shirt 21 % 8 = 5, trousers 3 and hair 36 % 4 = 0, with a skirt, long hair
// and a hat.
const std::array<CivilianLook, kCivilianLookCount>& looks() {
  static const std::array<CivilianLook, kCivilianLookCount> table = [] {
    std::array<CivilianLook, kCivilianLookCount> t{};
    for (int i = 0; i < kCivilianLookCount; ++i) {
      CivilianLook& l = t[static_cast<std::size_t>(i)];
      l.skin = kSkins[i % 4];
      l.shirt = kShirts[(i * 3) % 8];
      l.trousers = kTrousers[(i / 2) % 4];
      l.hair = kHair[(i * 5 + 1) % 4];
      l.skirt = i % 3 == 1;
      l.longHair = l.skirt || i % 5 == 4;
      l.hat = i % 4 == 3;
    }
    return t;
  }();
  return table;
}

// Pelvis, torso and head, from the hip joint up.
eng::MeshRef trunk(const CivilianLook& l) {
  namespace rig = civilian_rig;
  eng::MeshBuilder b;
  b.box({0, 0.04f, 0}, {0.36f, 0.2f, 0.22f}, l.skirt ? l.shirt : l.trousers);
  if (l.skirt) b.frustum({0, -0.32f, 0}, 0.28f, 0.2f, 0.38f, 8, pal::shade(l.shirt, 0.8f));
  const float t = rig::kTorso;
  b.box({0, t + 0.27f, 0}, {0.42f, 0.52f, 0.24f}, l.shirt);
  b.box({0, t + 0.5f, 0.02f}, {0.18f, 0.08f, 0.16f}, l.skin);  // neck
  // The torso's front face lies at z = 0.12; this strip spans 0.12 to 0.13, so it stands just
  // proud of the shirt.
  b.box({0, t + 0.35f, 0.125f}, {0.06f, 0.3f, 0.01f}, pal::shade(l.shirt, 0.75f));
  const float h = rig::kHead;
  b.box({0, h + 0.12f, 0}, {0.22f, 0.26f, 0.24f}, l.skin);
  b.box({0, h + 0.25f, -0.01f}, {0.24f, 0.06f, 0.26f}, l.hair);
  b.box({0, h + 0.16f, -0.1f}, {0.24f, 0.2f, 0.06f}, l.hair);
  if (l.longHair) b.box({0, h + 0.03f, -0.11f}, {0.24f, 0.26f, 0.06f}, l.hair);
  for (const float x : {-0.05f, 0.05f}) b.box({x, h + 0.14f, 0.12f}, {0.03f, 0.03f, 0.01f}, kShoe);
  if (l.hat) {
    b.cylinder({0, h + 0.27f, 0}, 0.16f, 0.03f, 8, pal::kDarkWood);
    b.cylinder({0, h + 0.3f, 0}, 0.11f, 0.1f, 8, pal::kDarkWood);
  }
  return b.build();
}

// Hangs down from the shoulder at the origin. The sleeve ends at -0.33 and the forearm begins at
// -0.32, an overlap that hides the seam.
eng::MeshRef arm(const CivilianLook& l) {
  eng::MeshBuilder b;
  b.box({0, -0.16f, 0}, {0.11f, 0.34f, 0.12f}, l.shirt);
  b.box({0, -0.46f, 0}, {0.09f, 0.28f, 0.1f}, l.skin);
  return b.build();
}

eng::MeshRef leg(const CivilianLook& l) {
  eng::MeshBuilder b;
  const vec4 cloth = l.skirt ? l.skin : l.trousers;
  b.box({0, -0.44f, 0}, {0.14f, 0.84f, 0.15f}, cloth);
  // The sole ends at -0.88 - 0.04 = -0.92, exactly kHip below the joint, so the feet touch the
  // ground. Change the two together.
  b.box({0, -0.88f, 0.04f}, {0.14f, 0.08f, 0.24f}, kShoe);
  return b.build();
}

eng::MeshRef build(const CivilianLook& l, civilian_meshes::Part which) {
  using civilian_meshes::Part;
  switch (which) {
    case Part::Arm:
      return arm(l);
    case Part::Leg:
      return leg(l);
    // Trunk shares the default so that every path returns a mesh; a new Part would come out as a
    // trunk until it has its own case.
    default:
      return trunk(l);
  }
}

// In C++ the remainder of a negative number is negative, hence the second step: -1 becomes -1 + 12
// = 11, while 14 becomes 2.
int wrapped(int index) {
  return ((index % kCivilianLookCount) + kCivilianLookCount) % kCivilianLookCount;
}

}  // namespace

const CivilianLook& civilianLook(int index) {
  return looks()[static_cast<std::size_t>(wrapped(index))];
}

namespace civilian_meshes {

const eng::MeshRef& part(int look, Part which) {
  static std::map<std::pair<int, Part>, eng::MeshRef> built;
  // The wrapped number is the key, so looks 1 and 13 share meshes and the map stops at 12 x 3
  // entries. Map entries stay put on insertion, which keeps the returned references valid.
  const auto key = std::make_pair(wrapped(look), which);
  auto found = built.find(key);
  if (found == built.end()) found = built.emplace(key, build(civilianLook(look), which)).first;
  return found->second;
}

}  // namespace civilian_meshes
}  // namespace content
