/*
 * Assembles a tank, a statue or a gunship around one TanksAi component, whose flags and references
 * decide what the opponent can do. makeTarget creates a hidden, tagged object with its collider;
 * the builder then puts the body and the map marker under an "Intact" child, hands that over as
 * DestroyObj, and adds a health bar and a blast with its wreck. The TanksAi has to exist before
 * the muzzle and the blast, because their helpers take it by reference. Activation comes last,
 * when all references are set.
 */
#include "content/opponents/tank_prefabs.h"

#include <memory>

#include "content/city/prop_meshes.h"
#include "content/opponents/blast_kit.h"
#include "content/opponents/dino_sight.h"
#include "content/opponents/opponent_kit.h"
#include "content/opponents/opponent_meshes.h"
#include "content/opponents/opponent_sounds.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/particle_effect.h"
#include "opponents/rubble_collider.h"
#include "opponents/tanks_ai.h"

namespace content {

using eng::vec3;
namespace om = opponent_meshes;

namespace {

constexpr float kTurretHeight = 1.62f;
constexpr vec3 kMantlet{0, 0.45f, 1.25f};

// Returns the object still inactive; the caller has to activate it after wiring. The box is in the
// target's own space, so it turns with the yaw.
eng::GameObject& makeTarget(eng::World& world, eng::Transform* parent, const char* name,
                            const char* tag, Placement at, ColliderBox box) {
  eng::GameObject& target = eng::createObject(world, name, parent);
  target.setActive(false);  // wired while hidden
  target.setTag(tag);
  target.transform().setLocalPosition(at.position);
  target.transform().setLocalEulerAngles({0, at.yaw, 0});
  auto& collider = target.addComponent<eng::BoxCollider>();
  collider.setCenter(box.centre);
  collider.setSize(box.size);
  return target;
}

eng::GameObject& meshChild(eng::World& world, eng::GameObject& parent, const char* name,
                           const eng::MeshRef& mesh, vec3 at = vec3(0)) {
  return addVariant(world, parent, name, mesh, true, at);
}

// Fills in the gun's fireEffect and firepoint. `parent` should be the part that aims, since the
// fire point moves only with it.
eng::GameObject& addMuzzle(eng::World& world, eng::GameObject& parent, vec3 at, float flash,
                           TanksAi& gun) {
  eng::GameObject& muzzle = eng::createObject(world, "FirePoint", &parent.transform());
  muzzle.transform().setLocalPosition(at);
  gun.fireEffect = muzzle.addComponent<eng::ParticleEffect>(muzzleFlashLook(flash), false);
  gun.firepoint = muzzle;
  return muzzle;
}

// The wreck's low box in place of the whole opponent's, once the blast shows.
void addSlab(eng::GameObject& blast, eng::vec3 centre, eng::vec3 size) {
  auto& slab = blast.addComponent<RubbleCollider>();
  slab.RubbleCentre = centre;
  slab.RubbleSize = size;
}

// The rotor turning three times a second.
eng::ClipPtr gunshipRotorSpin() {
  static const eng::ClipPtr clip = [] {
    auto spin = std::make_shared<eng::AnimationClip>("RotorSpin", eng::WrapMode::Loop);
    // The path starts at the object that carries the Animation, the gunship's root, and breaks if
    // either child is renamed.
    eng::ClipTrack& track = spin->track("Intact/Rotor");
    // Quarter turns 0.08 s apart complete a circle in 0.32 s. The steps in between fix the
    // direction of the turn, since 0 and 360 degrees are the same orientation, and that sameness
    // also makes the loop seamless.
    for (int i = 0; i <= 4; ++i)
      track.eulerKey(0.08f * static_cast<float>(i), {0, 90.0f * static_cast<float>(i), 0});
    return eng::ClipPtr(spin);
  }();
  return clip;
}

}  // namespace

eng::GameObject& placeTank(eng::World& world, eng::Transform* parent, Placement at,
                           const TankSetup& setup) {
  eng::GameObject& tank =
      makeTarget(world, parent, "Tank", "militarytanker", at, {{0, 1.3f, 0}, {3.6f, 2.6f, 7.0f}});
  auto& agent = tank.addComponent<eng::NavMeshAgent>();
  eng::NavAgentParams params = agent.params();
  params.radius = 2.0f;
  params.height = 2.6f;
  params.speed = setup.speed;
  params.acceleration = 5;
  params.angularSpeed = 70;
  // The agent itself keeps the distance: it stops this far short of its destination.
  params.stoppingDistance = setup.standOff;
  agent.setParams(params);
  auto& ai = tank.addComponent<TanksAi>();

  eng::GameObject& intact = eng::createObject(world, "Intact", &tank.transform());
  meshChild(world, intact, "Hull", om::tankHull());
  // The barrel is a child of the turret and the muzzle a child of the barrel, so turning the
  // turret swings all three and tilting the barrel still moves the muzzle.
  eng::GameObject& turret =
      meshChild(world, intact, "Turret", om::tankTurret(), {0, kTurretHeight, 0});
  eng::GameObject& barrel = meshChild(world, turret, "Barrel", om::tankBarrel(), kMantlet);
  // The fire point lies 0.1 beyond the barrel's tip, so the flash does not start inside the mesh.
  addMuzzle(world, barrel, {0, 0, om::kTankBarrelLength + 0.1f}, 2.4f, ai);
  addMapMarker(world, intact, kVehicleMark, 8);
  // This reference point sits at the barrel's height over the tank's centre, but on the root, so
  // it does not turn with the turret.
  eng::GameObject& pivot = eng::createObject(world, "RefPoint", &tank.transform());
  pivot.transform().setLocalPosition({0, kTurretHeight + kMantlet.y, 0});

  ai.TankMainHealth = ai.TankHealth = setup.health;
  ai.CoorectionHeight = kDinoAimHeight;
  ai.ShootRate = setup.shootRate;
  ai.DamagePercent = setup.damage;
  ai.AutoStart = setup.autoStart;
  ai.IsFixedPostion = setup.fixedPost;
  ai.MakeMoveFromDistance = setup.wakeDistance;
  ai.HealthObj = addHealthBar(world, tank, 4.2f, 5.0f);
  ai.m_agent = agent;
  ai.RefPoint = pivot;
  ai.Uperpart_obj = turret;
  ai.Cannon_obj = barrel;
  ai.DestroyObj = intact;
  // Variants from 0 up cycle through four pitches, 0.92 to 1.04.
  ai.Sound_Shot = addSound(world, tank, "ShotSound", sounds::cannonShot(), 0.6f,
                           0.92f + 0.04f * static_cast<float>(setup.variant % 4));
  BlastLook look;
  look.size = 2.2f;
  look.effectsAt = {0, 1.8f, 0};
  look.wreck = meshes::scorchedWreck({3.0f, 1.7f, 6.6f});
  // Pieces are placed in the tank's space rather than nested, so the barrel's position adds the
  // turret's height to the mantlet offset, matching the intact tank at rest.
  look.pieces = {{om::tankTurret(), {0, kTurretHeight, 0}},
                 {om::tankBarrel(), {0, kTurretHeight + kMantlet.y, kMantlet.z}}};
  // Centred at 0.1 and 0.2 thick, the slab lies flat on the ground over nearly the whole footprint
  // of the tank.
  addSlab(addBlast(world, tank, look, ai), {0, 0.1f, 0}, {3.4f, 0.2f, 6.8f});
  tank.setActive(true);
  return tank;
}

eng::GameObject& placeStatue(eng::World& world, eng::Transform* parent, StatueKind kind,
                             Placement at) {
  // The mesh is held by reference, which relies on the accessors returning long-lived shared
  // meshes and not temporaries.
  struct Look {
    const eng::MeshRef& mesh;
    ColliderBox box;
    float health;
  };
  // Each box is centred at half its height, so it stands on the ground. A kind that is neither
  // Wall nor Golden gets the grand statue's values.
  const Look look = kind == StatueKind::Wall
                        ? Look{om::wallStatue(), {{0, 3.4f, 0}, {10.6f, 6.8f, 2.0f}}, 80}
                    : kind == StatueKind::Golden
                        ? Look{om::goldenStatue(), {{0, 3.6f, 0}, {4.0f, 7.2f, 4.0f}}, 80}
                        : Look{om::grandStatue(), {{0, 6.0f, 0}, {5.6f, 12.0f, 5.6f}}, 120};
  eng::GameObject& statue = makeTarget(world, parent, "Statue", "wallstatue", at, look.box);
  auto& ai = statue.addComponent<TanksAi>();
  // With driving, gun and rotation switched off, no agent, fire point, RefPoint or shot sound is
  // wired below.
  ai.Istanker = false;
  ai.HasGun = false;
  ai.NeedRotation = false;
  ai.TankMainHealth = ai.TankHealth = look.health;
  eng::GameObject& intact = eng::createObject(world, "Intact", &statue.transform());
  meshChild(world, intact, "Figure", look.mesh);
  addMapMarker(world, intact, kTargetMark, 10);
  ai.DestroyObj = intact;
  // Bar, effects and debris scale with the collider: for the 6.8 high wall the bar floats at 8.3
  // and the effects start at 2.72.
  ai.HealthObj = addHealthBar(world, statue, look.box.size.y + 1.5f, 6.0f);
  BlastLook blast;
  blast.size = 2.6f;
  blast.effectsAt = {0, look.box.size.y * 0.4f, 0};
  blast.wreck = om::rubble();
  blast.burns = false;
  blast.pieces = {{meshes::debrisChunk(), {1, look.box.size.y * 0.6f, 0}},
                  {meshes::debrisChunk(), {-1, look.box.size.y * 0.7f, 0.3f}},
                  {meshes::debrisChunk(), {0, look.box.size.y * 0.9f, -0.3f}}};
  addSlab(addBlast(world, statue, blast, ai), {0, 0.1f, 0}, {look.box.size.x * 0.5f, 0.2f, 3});
  statue.setActive(true);
  return statue;
}

eng::GameObject& placeGunship(eng::World& world, eng::Transform* parent, Placement at) {
  eng::GameObject& ship =
      makeTarget(world, parent, "Gunship", "MailBox", at, {{0, 0.2f, -1.4f}, {3.0f, 2.6f, 9.6f}});
  auto& ai = ship.addComponent<TanksAi>();
  ai.Istanker = false;
  ai.IsFixedPostion = true;  // it holds its spot and opens fire once play starts
  ai.TankMainHealth = ai.TankHealth = 60;
  ai.ShootRate = 3;
  ai.DamagePercent = 1.5f;
  ai.CoorectionHeight = kDinoAimHeight;
  eng::GameObject& intact = eng::createObject(world, "Intact", &ship.transform());
  meshChild(world, intact, "Fuselage", om::helicopterBody());
  meshChild(world, intact, "Rotor", om::helicopterRotor(), {0, 1.9f, 0});
  addMapMarker(world, intact, kTargetMark, 10);
  // The gun is its own RefPoint, so turning that object turns the gun and the muzzle below it. It
  // hangs on the ship, not on Intact.
  eng::GameObject& gun = meshChild(world, ship, "RefPoint", om::chinGun(), {0, -1.8f, 2.4f});
  addMuzzle(world, gun, {0, 0, 1.4f}, 0.9f, ai);
  ai.RefPoint = gun;
  ai.DestroyObj = intact;
  ai.HealthObj = addHealthBar(world, ship, 3.4f, 5.0f);
  ai.Sound_Shot = addSound(world, ship, "ShotSound", sounds::gunBurst(), 0.45f);
  auto& spin = ship.addComponent<eng::Animation>();
  spin.setDrawnOnly(true);  // the rotor is only drawn
  spin.addClip(gunshipRotorSpin());
  BlastLook blast;
  blast.size = 2.0f;
  blast.effectsAt = {0, 0.5f, 0};
  blast.wreck = meshes::scorchedWreck({2.4f, 2.4f, 5.0f});
  // Offsets count from the cabin in mid-air, not from the ground, which is why the wreck and the
  // slab lie below zero.
  blast.wreckAt = {0, -1.4f, 0.2f};
  blast.pieces = {{om::helicopterRotor(), {0, 1.9f, 0}}};
  addSlab(addBlast(world, ship, blast, ai), {0, -2.0f, 0}, {3, 0.2f, 8});
  ship.setActive(true);
  return ship;
}

}  // namespace content
