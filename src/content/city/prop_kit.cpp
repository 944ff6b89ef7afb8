/*
 * Assembles props from small steps: makeProp sets up the tagged object and its collider, addMesh
 * gives it a shape, and addVariant and addEffect hang children on it that are later switched by
 * showing or hiding them. Each builder returns the object it made so that a prefab can keep adding
 * to it. The look functions only fill in particle settings, which addEffect then uses.
 */
#include "content/city/prop_kit.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/mesh_renderer.h"

namespace content {

// Position and yaw are relative to the parent, and the box is given in the prop's own space, so
// the collider turns with the prop. Pitch and roll are always zero.
eng::GameObject& makeProp(eng::World& world, eng::Transform* parent, std::string name,
                          std::string tag, Placement at, ColliderBox box) {
  eng::GameObject& prop = eng::createObject(world, std::move(name), parent);
  prop.setTag(std::move(tag));
  prop.transform().setLocalPosition(at.position);
  prop.transform().setLocalEulerAngles({0, at.yaw, 0});
  prop.addComponent<eng::BoxCollider>(box.centre, box.size);
  return prop;
}

eng::GameObject& makeMeshProp(eng::World& world, eng::Transform* parent, std::string name,
                              std::string tag, Placement at, ColliderBox box,
                              const eng::MeshRef& mesh) {
  eng::GameObject& prop = makeProp(world, parent, std::move(name), std::move(tag), at, box);
  addMesh(prop, mesh);
  return prop;
}

// The renderer is returned so the caller can adjust it further, for example to turn off its
// shadow.
eng::MeshRenderer& addMesh(eng::GameObject& object, const eng::MeshRef& mesh) {
  return object.addComponent<eng::MeshRenderer>(mesh);
}

eng::GameObject& addVariant(eng::World& world, eng::GameObject& parent, std::string name,
                            const eng::MeshRef& mesh, bool shown, eng::vec3 offset) {
  eng::GameObject& child = eng::createObject(world, std::move(name), &parent.transform());
  child.transform().setLocalPosition(offset);
  // An empty mesh is allowed and leaves a bare child, which can serve as a group to show or hide
  // whatever is put under it.
  if (mesh) addMesh(child, mesh);
  child.setActive(shown);
  return child;
}

eng::GameObject& addEffect(eng::World& world, eng::GameObject& parent, std::string name,
                           const eng::ParticleLook& look, bool loop, eng::vec3 offset) {
  eng::GameObject& child = eng::createObject(world, std::move(name), &parent.transform());
  child.transform().setLocalPosition(offset);
  child.setActive(false);  // hidden before the effect is added, so it plays when first shown
  auto& effect = child.addComponent<eng::ParticleEffect>(look, true);
  effect.setLoop(loop);
  return child;
}

// Size scales speed and particle size but not count or lifetime: at 2 the speed is 5 and flames
// shrink from 1.8 to 0.4. The end colour has alpha 0, so they fade instead of vanishing.
eng::ParticleLook fireLook(float size) {
  eng::ParticleLook look;
  look.count = 18;
  look.lifetime = 0.9f;
  look.speed = 2.5f * size;
  look.spread = 20;
  look.gravity = -2.0f;  // flames rise
  look.startSize = 0.9f * size;
  look.endSize = 0.2f * size;
  look.startColor = {1.0f, 0.75f, 0.2f, 1};
  look.endColor = {0.8f, 0.15f, 0.05f, 0};
  return look;
}

// Unlike fire, the puffs grow, from 0.8 to 2.6 at size 1, while they thin out, and they rise more
// gently and last longer.
eng::ParticleLook smokeLook(float size) {
  eng::ParticleLook look;
  look.count = 10;
  look.lifetime = 2.5f;
  look.speed = 1.6f * size;
  look.spread = 25;
  look.gravity = -0.6f;
  look.startSize = 0.8f * size;
  look.endSize = 2.6f * size;
  look.startColor = {0.25f, 0.24f, 0.23f, 0.8f};
  look.endColor = {0.55f, 0.55f, 0.55f, 0};
  return look;
}

// A spread of 180 throws particles in every direction, and the positive gravity then pulls them
// down.
eng::ParticleLook explosionLook(float size) {
  eng::ParticleLook look;
  look.count = 48;
  look.lifetime = 0.9f;
  look.speed = 9.0f * size;
  look.spread = 180;
  look.gravity = 4.0f;
  look.startSize = 1.4f * size;
  look.endSize = 0.3f * size;
  look.startColor = {1.0f, 0.85f, 0.3f, 1};
  look.endColor = {0.35f, 0.3f, 0.28f, 0};
  return look;
}

// The speed, gravity and lifetime belong together: 16 against 9.81 peaks after about 1.6 seconds,
// some 13 units up, just before the particle ends at 1.8. A longer lifetime would show the water
// falling back.
eng::ParticleLook waterLook() {
  eng::ParticleLook look;
  look.count = 40;
  look.lifetime = 1.8f;
  look.speed = 16.0f;
  look.speedJitter = 0.25f;
  look.spread = 9;
  look.gravity = 9.81f;
  look.startSize = 0.9f;
  look.endSize = 2.2f;
  look.startColor = {0.92f, 0.97f, 1.0f, 0.95f};
  look.endColor = {0.6f, 0.8f, 1.0f, 0};
  return look;
}

// The short life and strong gravity keep sparks close to their source; they cool from pale blue to
// yellow while shrinking.
eng::ParticleLook sparksLook() {
  eng::ParticleLook look;
  look.count = 30;
  look.lifetime = 0.6f;
  look.speed = 7.0f;
  look.spread = 70;
  look.gravity = 12.0f;
  look.startSize = 0.18f;
  look.endSize = 0.05f;
  look.startColor = {0.7f, 0.9f, 1.0f, 1};
  look.endColor = {1.0f, 0.9f, 0.3f, 0};
  return look;
}

// Both colours share the same tint and only alpha changes, so shards fade without shifting colour.
// The gravity is the strongest of these looks, which makes them drop quickly.
eng::ParticleLook glassLook() {
  eng::ParticleLook look;
  look.count = 36;
  look.lifetime = 1.0f;
  look.speed = 5.0f;
  look.spread = 90;
  look.gravity = 14.0f;
  look.startSize = 0.25f;
  look.endSize = 0.15f;
  look.startColor = {0.75f, 0.9f, 1.0f, 0.9f};
  look.endColor = {0.75f, 0.9f, 1.0f, 0};
  return look;
}

}  // namespace content
