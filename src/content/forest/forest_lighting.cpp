/*
 * Fills a single settings value with the sun, ambient, fog, sky and shadow numbers, then hands it
 * to a component on a new scene object.
 */
#include "content/forest/forest_lighting.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/scene/scene_lighting.h"

namespace content {

eng::GameObject& buildForestLighting(eng::World& world) {
  eng::LightingSettings light;
  light.sun.direction = {0.35f, -0.70f, 0.62f};
  light.sun.color = {1.0f, 0.92f, 0.76f};
  light.sun.intensity = 0.95f;
  light.ambientSky = {0.46f, 0.56f, 0.58f};
  light.ambientGround = {0.28f, 0.32f, 0.22f};
  light.fog.color = {0.66f, 0.78f, 0.80f};
  light.fog.start = 70;
  // The camera's far plane in the forest scene is 380, so a fog end beyond that would let the
  // cut-off show.
  light.fog.end = 340;
  light.sky.zenith = {0.30f, 0.52f, 0.80f};
  light.sky.horizon = {0.70f, 0.80f, 0.82f};
  light.shadowDistance = 90;
  eng::GameObject& object = eng::createObject(world, "ForestLighting");
  object.addComponent<eng::SceneLighting>(light);
  return object;
}

}  // namespace content
