#pragma once
// The dinosaur's aiming rig: a pivot riding on the dinosaur, facing where it walks, that a
// second finger dragged over the screen turns (CameraBehaviour on the main camera) and the
// camera stick turns (FirstPersonCamera on the sight under the pivot), both tilting the
// dinosaur's guns.

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

void addAimingRigs(eng::World& world, eng::GameObject& dinosaur, eng::GameObject& mainCamera,
                   eng::GameObject& hudCanvas);

}  // namespace content
