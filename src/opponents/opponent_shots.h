#pragma once
// What every gun of the city's opponents shares: the line-of-fire ray, the rule that they hold
// their fire once the level is decided, the landed shot that costs the dinosaur health, and the
// launch of a projectile from the opponents' pool. Each throws the engine's missing-reference
// error when the scene lacks what it needs, which ends the calling step.

#include <optional>

#include "engine/core/math.h"

class Dino_Obj;

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace opponents {

// The player dinosaur's health record.
Dino_Obj& playerDino();
// Its scene object (the selected model); shots and chases aim at its position.
eng::GameObject& playerDinoObject();

// True while the mission-complete page is up or the level has failed: no shot is fired and
// none lands.
bool holdingFire();

// A ray from a muzzle: true when the first thing it meets is the dinosaur's body (the collider
// object named "Dino"), false when it meets anything else first, nothing when it meets nothing
// within `reach`.
std::optional<bool> dinoInLineOfFire(eng::vec3 origin, eng::vec3 direction, float reach);

// A shot that lands: `damage` off the dinosaur's health (not bounded below), the health bar
// refilled to match, and the level failed ("You're Dead") once the bar is empty.
void hurtDinosaur(float damage);

// Launches the opponents' pool projectile at `index` from `muzzle` and advances the index; the
// index wraps after the 21st projectile. Each shooter keeps its own index into the shared pool.
void launchOpponentShell(int& index, const eng::Transform& muzzle);

}  // namespace opponents
