/*
 * Fills the forest with trees, bushes, flowers, boulders and deadwood, all under one root object.
 * buildForestWoods runs four passes in a fixed order, and they all draw from one Scatter passed by
 * reference, so adding, dropping or reordering a draw can move whatever is placed after it. Trees,
 * boulders and deadwood must pass treeGround, while bushes and ferns face only a looser water
 * test. The first two passes also record their trees in the returned list.
 */
#include "content/forest/forest_woods.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <random>
#include <string>

#include "content/city/prop_kit.h"
#include "content/forest/forest_meshes.h"
#include "content/forest/forest_plan.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/scene/mesh_renderer.h"

namespace content {

namespace plan = forest_plan;
namespace fm = forest_meshes;
using eng::vec2;
using eng::vec3;

namespace {

constexpr std::uint32_t kWoodsSeed = 20240611;
constexpr float kTreeSpacing = 12;
constexpr float kEdgeOfTrees = plan::kGroundHalf - 6;

class Scatter {
 public:
  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  // Both bounds of the distribution are inclusive, hence count - 1; count must be at least 1.
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng_); }
  bool chance(float p) { return uniform(0, 1) < p; }

 private:
  // Every new Scatter starts the same sequence, so a second one would repeat the first one's
  // numbers instead of continuing them.
  std::mt19937 rng_{kWoodsSeed};
};

// Stands: 1 where the trees grow densest, down to 0 in open woodland.
float standDensity(vec2 at) {
  // The wave lies between -1.5 and 1.5, which would give densities from -0.125 to 1.225, so the
  // result needs the clamp.
  const float wave = std::sin(at.x / 53.0f + 0.8f) * std::cos(at.y / 61.0f) +
                     0.5f * std::sin((at.x - at.y) / 37.0f);
  return std::clamp(0.55f + 0.45f * wave, 0.0f, 1.0f);
}

// Pines on the hills and in the dense stands, oaks and birches in the open woods.
fm::TreeKind kindAt(vec2 at, Scatter& scatter) {
  // One roll is cut into four bands. At density 1 pineShare is 0.75: snag below 0.05, pine below
  // 0.80, oak below 0.9375, birch above. At density 0 it is 0.25, and the limits become 0.05, 0.30
  // and 0.7125.
  const float roll = scatter.uniform(0, 1);
  if (roll < 0.05f) return fm::TreeKind::Snag;
  const float pineShare = 0.25f + 0.5f * standDensity(at);
  if (roll < 0.05f + pineShare) return fm::TreeKind::Pine;
  return roll < 0.05f + pineShare + (1 - pineShare) * 0.55f ? fm::TreeKind::Oak
                                                            : fm::TreeKind::Birch;
}

// The plan's second coordinate becomes world z; the height comes from the plan, less `sink`, which
// buries the base a little so that it does not hover on a slope.
vec3 onGround(vec2 at, float sink = 0) {
  return {at.x, plan::groundHeight(at) - sink, at.y};
}

eng::GameObject& placeTree(eng::World& world, eng::Transform& parent, fm::TreeKind kind, vec2 at,
                           float yaw, float scale, int index) {
  const float height = fm::treeHeight(kind);
  const float width = fm::treeWidth(kind);
  // The box is centred at half the tree's height, so it starts at the object's origin. It is given
  // in unscaled units, as the scale is set on the object afterwards.
  eng::GameObject& tree = makeMeshProp(
      world, &parent, "Tree" + std::to_string(index), "Tree", {onGround(at, 0.3f), yaw},
      {{0, height * 0.5f, 0}, {width, height, width}}, fm::tree(kind));
  tree.transform().setLocalScale(vec3(scale));
  return tree;
}

// Adds a renderer but no collider, so these objects do not block anything.
void decoration(eng::World& world, eng::Transform& parent, const char* name,
                const eng::MeshRef& mesh, vec2 at, float yaw, float scale) {
  eng::GameObject& object = eng::createObject(world, name, &parent);
  object.transform().setLocalPosition(onGround(at, 0.05f));
  object.transform().setLocalEulerAngles({0, yaw, 0});
  object.transform().setLocalScale(vec3(scale));
  object.addComponent<eng::MeshRenderer>(mesh).setCastShadows(false);
}

void plantTrees(eng::World& world, eng::Transform& parent, Scatter& scatter,
                std::vector<eng::GameObject*>& trees) {
  // The cast rounds down, so a leftover strip narrower than one cell stays empty on the high side
  // of both axes.
  const int cells = static_cast<int>(2 * kEdgeOfTrees / kTreeSpacing);
  for (int j = 0; j < cells; ++j) {
    for (int i = 0; i < cells; ++i) {
      const vec2 cell{-kEdgeOfTrees + (static_cast<float>(i) + 0.5f) * kTreeSpacing,
                      -kEdgeOfTrees + (static_cast<float>(j) + 0.5f) * kTreeSpacing};
      // The shift is at most 0.4 of a cell, 4.8 units, so a tree stays in its own cell and trees
      // of neighbouring cells are at least 2.4 units apart.
      const vec2 at =
          cell + vec2(scatter.uniform(-0.4f, 0.4f), scatter.uniform(-0.4f, 0.4f)) * kTreeSpacing;
      const float keep = 0.35f + 0.65f * standDensity(at);
      const fm::TreeKind kind = kindAt(at, scatter);
      const float yaw = scatter.uniform(0, 360);
      const float scale = scatter.uniform(0.8f, 1.25f);
      // Kind, yaw and scale are already drawn, and chance runs before treeGround, so a cell uses
      // the same draws whether or not its tree is kept. Swapping the two tests would let a change
      // in the plan shift the later cells.
      if (!scatter.chance(keep) || !treeGround(at)) continue;
      trees.push_back(
          &placeTree(world, parent, kind, at, yaw, scale, static_cast<int>(trees.size())));
    }
  }
}

// A few trees around each glade's rim, so a glade reads as a clearing in the woods.
void ringGlades(eng::World& world, eng::Transform& parent, Scatter& scatter,
                std::vector<eng::GameObject*>& trees) {
  for (const plan::Clearing& glade : plan::clearings()) {
    // A glade of radius 20 gets 6 tries. Below radius 3 the count is 0 and the loop, with its
    // division by count, never runs.
    const int count = static_cast<int>(glade.radius / 3);
    for (int k = 0; k < count; ++k) {
      const float angle = glm::two_pi<float>() *
                          (static_cast<float>(k) + scatter.uniform(0, 0.6f)) /
                          static_cast<float>(count);
      // At least 5 units outside the rim, so beyond the 3 unit margin that treeGround keeps around
      // this same glade; another glade, water or the start can still reject the point.
      const vec2 at = glade.centre + vec2(std::cos(angle), std::sin(angle)) *
                                         (glade.radius + scatter.uniform(5, 9));
      const fm::TreeKind kind = kindAt(at, scatter);
      const float yaw = scatter.uniform(0, 360);
      const float scale = scatter.uniform(0.9f, 1.2f);
      if (!treeGround(at)) continue;
      // The index carries on from the trees already in the list, so names do not repeat between
      // the two passes.
      trees.push_back(
          &placeTree(world, parent, kind, at, yaw, scale, static_cast<int>(trees.size())));
    }
  }
}

void undergrowth(eng::World& world, eng::Transform& parent, Scatter& scatter) {
  for (int n = 0; n < 1400; ++n) {
    const vec2 at{scatter.uniform(-kEdgeOfTrees, kEdgeOfTrees),
                  scatter.uniform(-kEdgeOfTrees, kEdgeOfTrees)};
    const float yaw = scatter.uniform(0, 360);
    const float scale = scatter.uniform(0.7f, 1.5f);
    // 0 to 2 choose a bush variant and 3 a fern, so about three in four are bushes.
    const int what = scatter.pick(4);
    if (plan::underWater(at) || plan::streamDistance(at) < plan::kStreamWidth) continue;
    if (what == 3) {
      decoration(world, parent, "Fern", fm::fern(), at, yaw, scale);
    } else {
      decoration(world, parent, "Bush", fm::bush(what), at, yaw, scale);
    }
  }
  // Flowers in the glades.
  for (const plan::Clearing& glade : plan::clearings()) {
    for (int n = 0; n < 14; ++n) {
      const float angle = scatter.uniform(0, glm::two_pi<float>());
      // The square root spreads the flowers evenly over the disc: a draw of 0.25 lands at half the
      // radius, which encloses a quarter of the area. Without it they would crowd at the centre.
      const float reach = std::sqrt(scatter.uniform(0, 1)) * glade.radius;
      const vec2 at = glade.centre + vec2(std::cos(angle), std::sin(angle)) * reach;
      decoration(world, parent, "Flowers", fm::flowers(), at, scatter.uniform(0, 360),
                 scatter.uniform(0.8f, 1.4f));
    }
  }
}

// Boulders block the way (untagged static colliders); logs and stumps are only seen.
void stonesAndDeadwood(eng::World& world, eng::Transform& parent, Scatter& scatter) {
  int placed = 0;
  // Stops at 140 boulders or 260 tries, whichever comes first. The number of tries decides how
  // many draws are used, so a change to treeGround can also move the deadwood below.
  for (int n = 0; n < 260 && placed < 140; ++n) {
    const vec2 at{scatter.uniform(-plan::kWallHalf, plan::kWallHalf),
                  scatter.uniform(-plan::kWallHalf, plan::kWallHalf)};
    const int variant = scatter.pick(3);
    const float scale = scatter.uniform(0.7f, 1.8f);
    const float yaw = scatter.uniform(0, 360);
    if (!treeGround(at)) continue;
    eng::GameObject& rock = makeMeshProp(world, &parent, "Rock" + std::to_string(placed++),
                                         "Untagged", {onGround(at, 0.4f), yaw},
                                         {{0, 0.8f, 0}, {4.4f, 1.8f, 3.2f}}, fm::rock(variant));
    rock.transform().setLocalScale(vec3(scale));
  }
  for (int n = 0; n < 160; ++n) {
    const vec2 at{scatter.uniform(-kEdgeOfTrees, kEdgeOfTrees),
                  scatter.uniform(-kEdgeOfTrees, kEdgeOfTrees)};
    const bool isLog = scatter.chance(0.5f);
    const float yaw = scatter.uniform(0, 360);
    if (!treeGround(at)) continue;
    decoration(world, parent, isLog ? "Log" : "Stump", isLog ? fm::log() : fm::stump(), at, yaw, 1);
  }
}

}  // namespace

// Each margin is measured from the object's centre point, not its outline. Boulders, logs and
// stumps use this test too, so changing a margin moves more than the trees.
bool treeGround(vec2 at) {
  if (glm::distance(at, plan::kStart) < plan::kStartClear) return false;
  for (const plan::Clearing& glade : plan::clearings()) {
    if (glm::distance(at, glade.centre) < glade.radius + 3) return false;
  }
  if (glm::distance(at, plan::lake().centre) < plan::lake().radius + 8) return false;
  if (plan::streamDistance(at) < plan::kStreamWidth * 0.5f + 5) return false;
  return !plan::underWater(at);
}

ForestWoods buildForestWoods(eng::World& world) {
  ForestWoods woods;
  eng::GameObject& root = eng::createObject(world, "Woods");
  woods.root = &root;
  Scatter scatter;
  plantTrees(world, root.transform(), scatter, woods.trees);
  ringGlades(world, root.transform(), scatter, woods.trees);
  // Everything but the trees hangs under this child, so it can be handled apart from them.
  eng::GameObject& floor = eng::createObject(world, "Undergrowth", &root.transform());
  undergrowth(world, floor.transform(), scatter);
  stonesAndDeadwood(world, floor.transform(), scatter);
  return woods;
}

}  // namespace content
