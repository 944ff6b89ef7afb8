#pragma once
// The herds of the forest: in each glade the animals of its kind, grazing until the dinosaur
// comes within 80 units. Each animal is the ambient-life prefab with a body of its own, which
// the forest contact rules push when the dinosaur runs one down.

#include <vector>

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

std::vector<eng::GameObject*> buildForestHerds(eng::World& world, eng::GameObject& dinosaur);

}  // namespace content
