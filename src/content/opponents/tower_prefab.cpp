/*
 * Builds the gun tower as two bodies, a fixed column and a head that carries the gun. The column
 * is the root; the head has its own collider, BulletHitEvent and TowerGunsAi, and the muzzle, shot
 * sound and blast hang below it so that they turn with it. The root stays inactive until the gun's
 * fields are filled.
 */
#include "content/opponents/tower_prefab.h"

#include "content/city/prop_meshes.h"
#include "content/opponents/opponent_kit.h"
#include "content/opponents/opponent_meshes.h"
#include "content/opponents/opponent_sounds.h"
#include "content/sounds/city_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/particle_effect.h"
#include "opponents/bullet_hit_event.h"
#include "opponents/tower_guns_ai.h"

namespace content {

namespace om = opponent_meshes;

eng::GameObject& placeTower(eng::World& world, eng::Transform* parent, Placement at, float damage) {
  // The column's box stops 1.0 below the head's centre, while the head's box reaches down 0.7, so
  // the two stay 0.3 apart as the head turns.
  constexpr float kColumnTop = om::kTowerHeight - 1.0f;
  eng::GameObject& tower =
      makeMeshProp(world, parent, "GunTower", "Untagged", at,
                   {{0, kColumnTop * 0.5f, 0}, {3.4f, kColumnTop, 3.4f}}, om::towerColumn());
  tower.setActive(false);  // wired while hidden
  eng::GameObject& head = eng::createObject(world, "TowerHead", &tower.transform());
  head.transform().setLocalPosition({0, om::kTowerHeight, 0});
  addMesh(head, om::towerHead());
  head.addComponent<eng::BoxCollider>().setSize({2.0f, 1.4f, 2.2f});
  head.addComponent<BulletHitEvent>();
  auto& gun = head.addComponent<TowerGunsAi>();
  eng::GameObject& muzzle = eng::createObject(world, "FirePoint", &head.transform());
  muzzle.transform().setLocalPosition({0, 0.1f, 2.8f});
  gun.firepoint = muzzle;
  gun.fireEffect = muzzle.addComponent<eng::ParticleEffect>(muzzleFlashLook(1.8f), false);
  gun.DamagePercent = damage;
  gun.TankMainHealth = gun.TankHealth = 60;
  // Parented to the tower, not the head, so the bar does not turn with the gun.
  gun.HealthObj = addHealthBar(world, tower, om::kTowerHeight + 1.8f, 4.0f);
  gun.Sound_Shot = addSound(world, head, "ShotSound", sounds::gunBurst(), 0.45f, 0.8f);
  // The parent starts hidden and its children are switched on beforehand, so showing this one
  // object brings up explosion, fire, smoke, wreck and sound together.
  eng::GameObject& blast = addVariant(world, head, "BlastEffect", nullptr, false);
  addEffect(world, blast, "Explosion", explosionLook(1.6f), false, {0, 0, 0}).setActive(true);
  addEffect(world, blast, "Fire", fireLook(0.9f), true, {0, 0.5f, 0}).setActive(true);
  addEffect(world, blast, "Smoke", smokeLook(1.2f), true, {0, 1.0f, 0}).setActive(true);
  // Lowered to just under the head box's lower face, which is 0.7 below the head's centre.
  addVariant(world, blast, "Scorch", meshes::scorchedWreck({2.1f, 1.4f, 2.3f}), true,
             {0, -0.72f, -0.2f});
  blast.addComponent<eng::AudioSource>(sounds::blast2()).setVolume(0.8f);  // plays when shown
  gun.BlastEffect = blast;
  tower.setActive(true);
  return tower;
}

}  // namespace content
