/*
 * Assembles the jeep under an inactive root and switches it on as the last step, so its components
 * first wake with their links in place. The wreck is added first to hold child slot 0, then come
 * the body, agent, wheels and gun. JeepController is the hub: it receives the wheels, gun, muzzle,
 * flash template, map marker and setup values.
 */
#include "content/opponents/jeep_prefab.h"

#include "ambient/navi_mesh_manager.h"
#include "content/city/explosive_props.h"
#include "content/city/prop_meshes.h"
#include "content/opponents/opponent_kit.h"
#include "content/opponents/opponent_meshes.h"
#include "content/opponents/opponent_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "opponents/jeep_controller.h"
#include "opponents/jeep_wreck.h"
#include "opponents/muzzle_flash.h"

namespace content {

using eng::vec3;
namespace om = opponent_meshes;

namespace {

constexpr vec3 kBodySize{2.0f, 1.6f, 4.2f};

// Child 0: what the contact table shows when the jeep is smashed.
void addWreck(eng::World& world, eng::GameObject& jeep) {
  eng::GameObject& wreck =
      addVariant(world, jeep, "Wrecked", meshes::scorchedWreck(kBodySize), false);
  // Both are switched on inside a hidden wreck, so they start only when the wreck is shown.
  addEffect(world, wreck, "Fire", fireLook(1.1f), true, {0, 1.4f, 0}).setActive(true);
  addEffect(world, wreck, "Smoke", smokeLook(1.1f), true, {0, 1.8f, 0}).setActive(true);
  addDebris(world, wreck, "Debris1", meshes::debrisChunk(), {0.6f, 1.6f, 0});
  wreck.addComponent<JeepWreck>();
}

// The flash the jeep copies at its muzzle for every burst; the copy flashes, sounds, goes.
eng::GameObject& muzzleFlashTemplate(eng::World& world, eng::GameObject& jeep) {
  eng::GameObject& flash = eng::createObject(world, "MuzzleFlashTemplate", &jeep.transform());
  // The template stays off so that it does not flash itself; a copy has to be activated to play.
  flash.setActive(false);
  flash.addComponent<eng::ParticleEffect>(muzzleFlashLook(0.8f), true);
  flash.addComponent<eng::AudioSource>(sounds::gunBurst()).setVolume(0.3f);
  flash.addComponent<MuzzleFlash>();
  return flash;
}

}  // namespace

eng::GameObject& placeJeep(eng::World& world, eng::Transform* parent, Placement at,
                           const JeepSetup& setup) {
  eng::GameObject& jeep =
      makeProp(world, parent, "Jeep", "Vehicle", at, {{0, 1.1f, 0}, {2.2f, 2.0f, 4.4f}});
  jeep.setActive(false);  // wired while hidden
  addWreck(world, jeep);
  addMesh(jeep, om::jeepBody());
  auto& agent = jeep.addComponent<eng::NavMeshAgent>();
  // Takes the agent's present values and changes three, so the others keep their defaults.
  eng::NavAgentParams params = agent.params();
  params.radius = 1.4f;
  params.acceleration = 10;
  params.angularSpeed = 160;
  agent.setParams(params);
  // The contact table switches a wrecked vehicle's wanderer off with its agent; a jeep's never
  // wanders.
  jeep.addComponent<NaviMeshManager>().setEnabled(false);

  auto& controller = jeep.addComponent<JeepController>();
  for (const float x : {-1.0f, 1.0f}) {
    for (const float z : {-1.4f, 1.4f}) {
      // Four wheels at x of plus or minus 1.05 and z of plus or minus 1.4, as separate objects so
      // they can spin apart from the body.
      eng::GameObject& wheel =
          addVariant(world, jeep, "Wheel", om::jeepWheel(), true, {x * 1.05f, 0.48f, z});
      controller.VehicleTyres.emplace_back(wheel);
    }
  }
  eng::GameObject& gun = addVariant(world, jeep, "Gun", om::jeepGun(), true, {0, 2.35f, -0.6f});
  // An empty child of the gun, so it swings with the barrel; at rest it sits at height 2.37 and
  // 0.85 ahead in the jeep's frame (-0.6 + 1.45).
  eng::GameObject& muzzle = addVariant(world, gun, "Muzzle", nullptr, true, {0, 0.02f, 1.45f});
  controller.Gun = gun;
  controller.Bullet_Pos = muzzle;
  controller.Muzzle_Effect = muzzleFlashTemplate(world, jeep);
  controller.Vehicle_Speed = setup.speed;
  controller.VehicleFire_Delay = setup.fireDelay;
  controller.TyreRotation_Speed = 400;
  controller.obj_MapUI = addMapMarker(world, jeep, kVehicleMark, 6);
  jeep.setActive(true);
  return jeep;
}

}  // namespace content
