#pragma once
// The forest's ground: the rolling terrain as one mesh with its static collider and navigation
// surface, the lake and the stream, and the invisible walls at the edge of the play area.

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

// Navigation area of the forest floor.
inline constexpr unsigned char kAreaForestFloor = 4;

eng::GameObject& buildForestGround(eng::World& world);

}  // namespace content
