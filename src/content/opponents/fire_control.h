#pragma once
// The dinosaur's fire: the two projectile pools of the level (BulletType), the muzzles and aim
// point on every dinosaur model, and the FIRE button on the HUD with the FireButton behaviour
// that turns the "Fire1" button (on-screen, F or left Ctrl, the gamepad's right trigger) into
// volleys.

namespace eng {
class GameObject;
class World;
}  // namespace eng

class BulletType;
class DinoController;

namespace content {

// The pools: 48 fireballs for the dinosaur, 21 shells for the opponents, hidden at their holders.
// Each projectile runs the contact table with the dinosaur handler's own sounds and blood.
BulletType& buildProjectilePools(eng::World& world, const eng::GameObject& dinoBody);

// Puts a BulletGenrator with its flash on each "ShootPoint" of every model the dinosaur has, lists
// them in the model's ShootPoint, and makes each TargetPoint follow the opponents under
// `opponents` while the dinosaur fires.
void armDinosaurModels(DinoController& dino, BulletType& bullets, eng::GameObject& opponents);

// The on-screen FIRE button under the HUD canvas.
eng::GameObject& buildFireButton(eng::World& world, eng::GameObject& hudCanvas,
                                 BulletType& bullets);

}  // namespace content
