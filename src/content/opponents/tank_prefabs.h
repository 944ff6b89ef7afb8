#pragma once
// The opponents that TanksAi drives: the tank ("militarytanker"), the three wall statues
// ("wallstatue") and the gunship that stands for the boat target ("MailBox"; the briefing calls
// it the helicopter). Each has its health bar, map marker and blast.

#include "content/city/prop_kit.h"

namespace content {

struct TankSetup {
  float health = 60;       // six of the dinosaur's fireballs: two volleys
  float speed = 6;         // slower than a walking dinosaur
  float shootRate = 3;     // seconds between shells
  float damage = 1.5f;     // health off the dinosaur per landed shell
  float standOff = 45;     // it stops this far from the dinosaur along its path
  int wakeDistance = 140;  // its line of fire reaches 30 less
  bool autoStart = false;
  bool fixedPost = false;  // a dug-in gun: turns and fires but never drives
  int variant = 0;
};

eng::GameObject& placeTank(eng::World& world, eng::Transform* parent, Placement at,
                           const TankSetup& setup);

enum class StatueKind { Wall, Golden, Grand };
eng::GameObject& placeStatue(eng::World& world, eng::Transform* parent, StatueKind kind,
                             Placement at);

// Hovers `at.position.y` above the ground (the placement's height is its altitude).
eng::GameObject& placeGunship(eng::World& world, eng::Transform* parent, Placement at);

}  // namespace content
