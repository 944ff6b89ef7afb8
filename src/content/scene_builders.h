#pragma once
// One builder per scene; each creates the scene's objects in scene order.

namespace eng {
class World;
}

namespace content {

void buildStartup(eng::World& world);
void buildMenu(eng::World& world);
void buildLoading(eng::World& world);
void buildCityGame(eng::World& world);
void buildForestGame(eng::World& world);

}  // namespace content
