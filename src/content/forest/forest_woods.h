#pragma once
// The woods: trees of four kinds, dense in some stands and open in others, kept out of the
// glades, the water and the start; undergrowth and flowers; boulders and deadwood. Trees are
// props tagged "Tree" with a box collider and no body, so the dinosaur can knock them down.
// Placement is seeded, so every load is the same forest.

#include <vector>

#include "engine/core/math.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

struct ForestWoods {
  eng::GameObject* root = nullptr;
  std::vector<eng::GameObject*> trees;
};

ForestWoods buildForestWoods(eng::World& world);

// Whether a tree may stand at a point: clear of the glades, the water and the start.
bool treeGround(eng::vec2 at);

}  // namespace content
