#pragma once
// Pointers that no UI element takes go to the world: the collider under the pointer, seen from
// the main camera, gets pointer-down; the same object then gets the drags and the pointer-up.

namespace eng {
class World;
}

namespace app {

void routePointersToColliders(eng::World& world);

}  // namespace app
