/*
 * Builds the child objects and particle settings that opponent prefabs hang on an owner. The three
 * add functions create their objects under the owner's transform, so bar, marker and sound move
 * with it, and each returns the piece its caller still needs to wire up. The look functions touch
 * no world; they fill in a particle description and return it by value.
 */
#include "content/opponents/opponent_kit.h"

#include "content/camera/map_marks.h"

#include "content/opponents/opponent_meshes.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/scene/sprite_renderer.h"

namespace content {

namespace {

constexpr float kBarAspect = 0.18f;  // thickness over width
// Taken off the whole width and the whole height, so a centred fill leaves half of it, 0.03 of the
// width, at each edge.
constexpr float kBarRim = 0.06f;     // of the back showing round the fill, per unit of width
constexpr float kMarkerHeight = 30;  // over roofs, under the map cameras

}  // namespace

eng::GameObject& addHealthBar(eng::World& world, eng::GameObject& owner, float height,
                              float width) {
  eng::GameObject& holder = eng::createObject(world, "HealthBar", &owner.transform());
  holder.transform().setLocalPosition({0, height, 0});
  eng::GameObject& back = eng::createObject(world, "HealthBack", &holder.transform());
  const eng::vec2 size{width, width * kBarAspect};
  auto& backSprite = back.addComponent<eng::SpriteRenderer>(opponent_meshes::barTexture(), size);
  backSprite.setColor({0.08f, 0.08f, 0.10f, 0.85f});
  // Drawn after the back, which shares its distance from the camera.
  eng::GameObject& fill = eng::createObject(world, "HealthObj", &holder.transform());
  // For a width of 2.2 the back is 2.2 by 0.396 and the fill 2.068 by 0.264, because the same
  // 0.132 comes off both dimensions.
  auto& fillSprite = fill.addComponent<eng::SpriteRenderer>(opponent_meshes::barTexture(),
                                                            size - eng::vec2(width * kBarRim));
  fillSprite.setColor({0.95f, 0.22f, 0.16f, 1});
  return fill;
}

eng::GameObject& addMapMarker(eng::World& world, eng::GameObject& owner, eng::vec4 colour,
                              float size) {
  eng::GameObject& marker = eng::createObject(world, "MapMarker", &owner.transform());
  marker.setLayer(kMapLayer);
  marker.transform().setLocalPosition({0, kMarkerHeight, 0});
  marker.addComponent<eng::SpriteRenderer>(nullptr, eng::vec2(size)).setColor(colour);
  return marker;
}

eng::AudioSource& addSound(eng::World& world, eng::GameObject& owner, std::string name,
                           const eng::AudioClipPtr& clip, float volume, float pitch) {
  eng::GameObject& holder = eng::createObject(world, std::move(name), &owner.transform());
  holder.setActive(false);  // configured while hidden, so it never plays on being shown
  auto& source = holder.addComponent<eng::AudioSource>(clip);
  source.setPlayOnAwake(false);
  source.setVolume(volume);
  source.setPitch(pitch);
  holder.setActive(true);
  return source;
}

// Speed and particle sizes scale with `size`, while count and lifetime stay fixed. At size 1 an
// unslowed particle flies 7 * 0.18 = 1.26 along +Z before it fades.
eng::ParticleLook muzzleFlashLook(float size) {
  eng::ParticleLook look;
  look.count = 10;
  look.lifetime = 0.18f;
  look.speed = 7.0f * size;
  look.direction = {0, 0, 1};
  look.spread = 25;
  look.gravity = 0;
  look.startSize = 0.5f * size;
  look.endSize = 0.1f * size;
  look.startColor = {1.0f, 0.95f, 0.55f, 1};
  look.endColor = {1.0f, 0.45f, 0.1f, 0};
  return look;
}

eng::ParticleLook bloodLook() {
  eng::ParticleLook look;
  look.count = 22;
  look.lifetime = 0.7f;
  look.speed = 3.0f;
  look.spread = 70;
  // Taken as an acceleration, 12 over a 0.7 s life is a drop of about 2.9, so the spray visibly
  // falls.
  look.gravity = 12;
  look.startSize = 0.22f;
  look.endSize = 0.12f;
  look.startColor = {0.72f, 0.04f, 0.04f, 1};
  look.endColor = {0.35f, 0.0f, 0.0f, 0};
  return look;
}

eng::ParticleLook impactLook(float size, eng::vec4 colour) {
  eng::ParticleLook look;
  look.count = 26;
  look.lifetime = 0.45f;
  look.speed = 6.0f * size;
  look.spread = 180;
  look.gravity = 3;
  look.startSize = 0.9f * size;
  look.endSize = 0.2f * size;
  look.startColor = colour;
  // The end colour does not depend on `colour`: whatever tint a burst starts with, it fades out
  // through the same grey.
  look.endColor = {0.3f, 0.28f, 0.26f, 0};
  return look;
}

}  // namespace content
