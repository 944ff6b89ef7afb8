/*
 * Builds a rifleman from mesh parts under a "Rig" object, poses them with four clips and wires the
 * result into a SoldierController. The clip tracks find the parts by path from the soldier, such
 * as "Rig/LegL", so the names used in buildBody and in the clips have to agree. One animator
 * controller is shared by all soldiers, and its integer AnimCount selects the clip. placeSoldier
 * does its wiring on an inactive object and activates it last.
 */
#include "content/opponents/soldier_prefab.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "content/clip_wave.h"
#include "content/opponents/opponent_kit.h"
#include "content/opponents/opponent_meshes.h"
#include "content/opponents/opponent_sounds.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/particle_effect.h"
#include "opponents/soldier_controller.h"

namespace content {

using eng::vec3;
namespace om = opponent_meshes;

namespace {

// The joint heights the part meshes are modelled around; changing one here alone would pull the
// limbs off the body.
constexpr float kHip = 0.95f;
constexpr float kShoulder = 1.35f;
constexpr int kSoldierKeys = 8;

// Legs swing in step, the body bobs twice a stride, the rifle is carried low.
eng::ClipPtr runClip() {
  constexpr float period = 0.6f;
  auto clip = std::make_shared<eng::AnimationClip>("Run", eng::WrapMode::Loop, period);
  eng::ClipTrack& rig = clip->track("Rig");
  eng::ClipTrack& left = clip->track("Rig/LegL");
  eng::ClipTrack& right = clip->track("Rig/LegR");
  eng::ClipTrack& arms = clip->track("Rig/Arms");
  // The loop includes its upper bound, giving nine keys 0.075 s apart. The last lands exactly on
  // the period, where the wave is back at its start, so the loop closes without a jump.
  for (int i = 0; i <= kSoldierKeys; ++i) {
    const float t = period * static_cast<float>(i) / kSoldierKeys;
    // The absolute value folds the wave's lower half upward, so the body rises twice per period
    // and never sinks below its rest height.
    rig.positionKey(t, {0, 0.06f * std::abs(wave(t, period, 0)), 0});
    rig.eulerKey(t, {8, 0, 0});
    // Both legs follow the same wave with opposite signs, so one is forward while the other is
    // back.
    left.eulerKey(t, {38 * wave(t, period, 0), 0, 0});
    right.eulerKey(t, {-38 * wave(t, period, 0), 0, 0});
    arms.eulerKey(t, {22 + 5 * wave(t, period, 0.25f), 4 * wave(t, period, 0), 0});
  }
  return clip;
}

// Feet apart, rifle up, a kick of recoil every shot period.
eng::ClipPtr shootClip() {
  auto clip = std::make_shared<eng::AnimationClip>("Shoot", eng::WrapMode::Loop, 1.5f);
  clip->track("Rig").positionKey(0, vec3(0)).eulerKey(0, vec3(0));
  clip->track("Rig/LegL").eulerKey(0, {-12, 0, 0});
  clip->track("Rig/LegR").eulerKey(0, {10, 0, 0});
  // The rifle jerks up 8 degrees within 0.06 s, settles by 0.25 s and then rests. The key at 1.5 s
  // repeats the one at 0 so that the loop does not jump.
  clip->track("Rig/Arms")
      .eulerKey(0, {-4, 0, 0})
      .eulerKey(0.06f, {-12, 0, 0})
      .eulerKey(0.25f, {-4, 0, 0})
      .eulerKey(1.5f, {-4, 0, 0});
  return clip;
}

eng::ClipPtr soldierIdleClip() {
  auto clip = std::make_shared<eng::AnimationClip>("Idle", eng::WrapMode::Loop, 2);
  clip->track("Rig").positionKey(0, vec3(0)).eulerKey(0, vec3(0));
  clip->track("Rig/LegL").eulerKey(0, vec3(0));
  clip->track("Rig/LegR").eulerKey(0, vec3(0));
  // Only the arms move: they sink 3 degrees in the first second and rise again in the next, ending
  // on the starting pose.
  clip->track("Rig/Arms").eulerKey(0, {20, 0, 0}).eulerKey(1, {23, 0, 0}).eulerKey(2, {20, 0, 0});
  return clip;
}

// Thrown backward onto the ground, limbs loose.
eng::ClipPtr soldierDieClip() {
  // Clamped, not looped, so the body stays in the last pose on the ground.
  auto clip = std::make_shared<eng::AnimationClip>("Die", eng::WrapMode::ClampForever);
  // The rig turns about its origin at the feet, so it is also lifted and moved back: up to 0.35 at
  // 0.25 s, then down to 0.2 and 0.9 behind.
  clip->track("Rig")
      .positionKey(0, vec3(0))
      .positionKey(0.25f, {0, 0.35f, -0.4f})
      .positionKey(0.6f, {0, 0.2f, -0.9f})
      .eulerKey(0, vec3(0))
      .eulerKey(0.6f, {-84, 0, 0});
  clip->track("Rig/LegL").eulerKey(0, vec3(0)).eulerKey(0.6f, {-20, 0, 0});
  clip->track("Rig/LegR").eulerKey(0, vec3(0)).eulerKey(0.6f, {15, 0, 0});
  clip->track("Rig/Arms").eulerKey(0, vec3(0)).eulerKey(0.6f, {-70, 0, 0});
  return clip;
}

// Created on the first call and kept for the program's life. AnimCount values 5, 10 and 20 lead to
// Run, Shoot and Die from whatever state is current, so code that sets the number must use exactly
// these. No transition leads back to Idle.
const eng::ControllerPtr& soldierController() {
  static const eng::ControllerPtr controller = [] {
    auto c = std::make_shared<eng::AnimatorController>();
    c->addInteger("AnimCount");
    c->addState("Idle", soldierIdleClip());
    c->addState("Run", runClip());
    c->addState("Shoot", shootClip());
    c->addState("Die", soldierDieClip(), false);
    c->addAnyStateTransition("Run").when("AnimCount", eng::AnimatorCompare::Equals, 5).over(0.15f);
    c->addAnyStateTransition("Shoot")
        .when("AnimCount", eng::AnimatorCompare::Equals, 10)
        .over(0.15f);
    c->addAnyStateTransition("Die").when("AnimCount", eng::AnimatorCompare::Equals, 20).over(0.1f);
    return eng::ControllerPtr(c);
  }();
  return controller;
}

// `name` is the last step of the path the clip tracks use, and `at` is the joint the part turns
// about.
eng::GameObject& part(eng::World& world, eng::GameObject& rig, const char* name,
                      const eng::MeshRef& mesh, vec3 at) {
  eng::GameObject& object = eng::createObject(world, name, &rig.transform());
  object.transform().setLocalPosition(at);
  addMesh(object, mesh);
  return object;
}

// The parts are siblings under the rig: turning the arms leaves the torso alone, while a lean or
// fall of the rig carries everything. One leg mesh serves both sides.
void buildBody(eng::World& world, eng::GameObject& soldier) {
  eng::GameObject& rig = eng::createObject(world, "Rig", &soldier.transform());
  part(world, rig, "Torso", om::soldierTorso(), {0, kHip, 0});
  part(world, rig, "LegL", om::soldierLeg(), {-0.12f, kHip, 0});
  part(world, rig, "LegR", om::soldierLeg(), {0.12f, kHip, 0});
  part(world, rig, "Arms", om::soldierArms(), {0, kShoulder, 0});
}

}  // namespace

eng::GameObject& placeSoldier(eng::World& world, eng::Transform* parent, Placement at,
                              const SoldierSetup& setup) {
  eng::GameObject& soldier = eng::createObject(world, "Soldier", parent);
  soldier.setActive(false);  // wired while hidden; the controller needs its parts on creation
  soldier.setTag("Soldier");
  soldier.transform().setLocalPosition(at.position);
  soldier.transform().setLocalEulerAngles({0, at.yaw, 0});
  auto& box = soldier.addComponent<eng::BoxCollider>();
  // The centre is half of the 1.8 height, so the box starts at the feet.
  box.setCenter({0, 0.9f, 0});
  box.setSize({0.8f, 1.8f, 0.6f});
  soldier.addComponent<eng::Rigidbody>().setKinematic(true);
  auto& agent = soldier.addComponent<eng::NavMeshAgent>();
  // The parameters are read, changed and set back, which keeps the agent's own values for those
  // not named here. Speed is one of them; the walking speed goes to the controller instead.
  eng::NavAgentParams params = agent.params();
  params.radius = 0.45f;
  params.height = 1.8f;
  params.acceleration = 14;
  params.angularSpeed = 360;
  agent.setParams(params);
  buildBody(world, soldier);

  // The muzzle hangs on the soldier, not on the arms, so neither recoil nor the bobbing run shifts
  // the point the controller gets as Bullet_Pos.
  eng::GameObject& muzzle = eng::createObject(world, "Muzzle", &soldier.transform());
  muzzle.transform().setLocalPosition({0, 1.15f, 1.05f});
  auto& flash = muzzle.addComponent<eng::ParticleEffect>(muzzleFlashLook(1.0f), false);
  eng::GameObject& blood = addEffect(world, soldier, "Blood", bloodLook(), false, {0, 1.0f, 0});
  eng::GameObject& bar = addHealthBar(world, soldier, 2.6f, 2.2f);
  eng::GameObject& marker = addMapMarker(world, soldier, kSoldierMark, 5);

  auto& controller = soldier.addComponent<SoldierController>();
  // Both health fields start from the same value; change them together.
  controller.MainHealth = controller.personHealth = setup.health;
  controller.HealthObj = bar;
  controller.Fire_Particle = flash;
  controller.BloodObj = blood;
  controller.Bullet_Pos = muzzle.transform();
  auto& gait = soldier.addComponent<eng::Animator>(soldierController());
  gait.setDrawnOnly(true);  // the rig's limbs are only drawn; the muzzle stands apart
  controller._animator = gait;
  controller.mf_Walkspeed = setup.walkSpeed;
  controller.mf_ShootSpeed = setup.shootPeriod;
  controller.agent = agent;
  controller.DestroyObj = marker;  // off the map at death
  controller.obj_MapUI = marker;
  controller.AutoStart = setup.autoStart;
  controller.IsFixedPostion = setup.fixedPost;
  controller.MakeMoveFromDistance = setup.wakeDistance;
  controller.DamagePercent = setup.damage;
  // Variants from 0 up cycle through five pitches, 0.9 to 1.1; variant 7 gives 7 % 5 = 2 and so a
  // pitch of 1.0.
  controller.Sound_Shot = addSound(world, soldier, "ShotSound", sounds::rifleShot(), 0.35f,
                                   0.9f + 0.05f * static_cast<float>(setup.variant % 5));
  soldier.setActive(true);
  return soldier;
}

}  // namespace content
