#pragma once
// The player dinosaur of the forest: a root with the physics body and DinoCtrl_F, the "Dino"
// collider object with the forest contact handler, and the first dinosaur model, which the
// controller shows.

namespace eng {
class GameObject;
class World;
}  // namespace eng

class DinoCollider_F;

namespace content {

struct ForestDino {
  eng::GameObject* root = nullptr;
  DinoCollider_F* handler = nullptr;
};

// Built hidden at the forest's start; show it once the rest of the scene is in place.
ForestDino buildForestDino(eng::World& world);

}  // namespace content
