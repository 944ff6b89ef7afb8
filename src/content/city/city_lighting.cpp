#include "content/city/city_lighting.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/scene/scene_lighting.h"

namespace content {

// Puts the city's sun, ambient light, fog, sky and shadow range into one settings object and hands
// it to a SceneLighting component on a new object.
eng::GameObject& buildCityLighting(eng::World& world) {
  eng::LightingSettings light;
  light.sun.direction = {0.45f, -0.75f, 0.5f};
  light.sun.color = {1.0f, 0.94f, 0.82f};
  light.sun.intensity = 0.9f;
  light.ambientSky = {0.50f, 0.56f, 0.66f};
  light.ambientGround = {0.34f, 0.31f, 0.27f};
  // Equals the sky's horizon colour, so distant things fade into the sky without an edge; change
  // both together.
  light.fog.color = {0.74f, 0.82f, 0.90f};
  light.fog.start = 90;
  light.fog.end = 420;
  light.sky.zenith = {0.24f, 0.46f, 0.82f};
  light.sky.horizon = {0.74f, 0.82f, 0.90f};
  light.shadowDistance = 90;
  eng::GameObject& object = eng::createObject(world, "CityLighting");
  object.addComponent<eng::SceneLighting>(light);
  return object;
}

}  // namespace content
