#pragma once
// The soldier prefab: a low-poly rifleman on a crowd agent with its clips (run, stand and shoot,
// die), muzzle flash, rifle report, blood, health bar and map marker, wired to its
// SoldierController. It carries a kinematic body, so a stomp kills and counts it once.

#include "content/city/prop_kit.h"

namespace content {

// Designer values of one soldier.
struct SoldierSetup {
  float health = 20;       // two of the dinosaur's fireballs
  float walkSpeed = 5;     // a walking dinosaur outpaces it
  float shootPeriod = 3;   // seconds between shots
  float damage = 0.5f;     // health off the dinosaur per landed shot
  int wakeDistance = 120;  // straight-line distance at which it wakes
  bool autoStart = false;  // starts after the briefing wherever the dinosaur is
  bool fixedPost = false;  // holds its post and fires from there
  int variant = 0;         // varies the voice of its rifle
};

eng::GameObject& placeSoldier(eng::World& world, eng::Transform* parent, Placement at,
                              const SoldierSetup& setup);

}  // namespace content
