#pragma once
// Aiming with the dinosaur's aiming pivot (DinoAim, made with the follow rig): a second finger
// dragged over the screen turns it (CameraBehaviour on the main camera) and so does the camera
// stick (FirstPersonCamera on the sight under the pivot); both tilt the dinosaur's guns. The
// view and the volley follow the pivot.

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

void addAimingRigs(eng::World& world, eng::GameObject& aimPivot, eng::GameObject& mainCamera,
                   eng::GameObject& hudCanvas);

}  // namespace content
