#pragma once
// The forest's sound: wind in the leaves and birdsong everywhere, the lapping of the lake and the
// stream near the water. Synthesized once and shared.

namespace eng {
class World;
}

namespace content {

void buildForestSounds(eng::World& world);

}  // namespace content
