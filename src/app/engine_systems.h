#pragma once
// Plugs every engine system the game uses into a world.

namespace eng {
class World;
}

namespace app {

void installEngineSystems(eng::World& world);

}  // namespace app
