#pragma once
// What the city looks like without anything that moves or plays: its light, every district and
// the city's edge. The game scene starts with it; the menu draws its level pictures from it.

namespace eng {
class World;
}

namespace content {

void buildCityScenery(eng::World& world);

}  // namespace content
