/*
 * Hangs one box on the dinosaur as a separate child and returns that child.
 */
#include "content/opponents/dino_sight.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/physics/box_collider.h"

namespace content {

eng::GameObject& addSightBox(eng::World& world, eng::GameObject& dinoRoot) {
  eng::GameObject& sight = eng::createObject(world, "Dino", &dinoRoot.transform());
  auto& box = sight.addComponent<eng::BoxCollider>();
  // Centre 8.6 and height 3.2 span 7.0 to 10.2, which takes in the aim height of 8.
  box.setCenter({0.5f, kDinoAimHeight + 0.6f, 0});
  box.setSize({8.0f, 3.2f, 4.0f});
  return sight;
}

}  // namespace content
