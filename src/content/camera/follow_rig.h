#pragma once
// The city's view: a follow rig (CameraRig) that trails the dinosaur, the view under it that the
// camera button glides between the dinosaur's camera points (CameraView), and the main camera
// at its end, which keeps out of buildings and fades those in the way. The rig is the camera rig
// the dinosaur puts on its first camera point when the level starts.
//
// The rig trails a point over the dinosaur that rides on its aiming pivot (DinoAim), so where
// the player aims, the view looks: turning the aim turns the view with it.

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

struct FollowRig {
  eng::GameObject* rig = nullptr;
  eng::GameObject* view = nullptr;
  eng::GameObject* camera = nullptr;  // "Main Camera"
};

// The objects, before the dinosaur that refers to the rig.
FollowRig buildFollowRig(eng::World& world);

// Once the dinosaur exists: its aiming pivot with the point over it that the rig follows, and
// the rig's behaviours. Returns the pivot.
eng::GameObject& wireFollowRig(eng::World& world, const FollowRig& rig, eng::GameObject& dinosaur);

}  // namespace content
