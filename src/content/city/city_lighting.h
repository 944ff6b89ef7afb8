#pragma once
// The city's light: a warm afternoon sun from the south-west, a blue sky and a light haze that
// softens the far end of the district without hiding the next street.

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

eng::GameObject& buildCityLighting(eng::World& world);

}  // namespace content
