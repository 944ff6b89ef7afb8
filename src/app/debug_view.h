#pragma once
// The debug view (F4 in the window): collider boxes and meshes, and the navigation mesh
// coloured by area, drawn over the scene.

namespace eng {
class World;
}

namespace app {

void addDebugViewProviders(eng::World& world);

}  // namespace app
