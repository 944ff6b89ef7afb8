#pragma once
// The gun tower: a striped concrete column with a turning twin-gun head on top that fires the
// opponents' shells at a dinosaur within 80 units. The dinosaur's fireballs wear the head down;
// a destroyed head burns and falls silent.

#include "content/city/prop_kit.h"

namespace content {

eng::GameObject& placeTower(eng::World& world, eng::Transform* parent, Placement at,
                            float damage = 2);

}  // namespace content
