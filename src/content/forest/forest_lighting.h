#pragma once
// The forest's light: a warm afternoon sun, green-tinted ambient light and a blue-green haze
// that hides the far woods.

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

eng::GameObject& buildForestLighting(eng::World& world);

}  // namespace content
