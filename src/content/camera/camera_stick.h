#pragma once
// The camera stick in the HUD's bottom right corner: its axes "CameraX" and "CameraY" swing
// and raise the view (and turn the aim); a finger on it never swings the view by its own drag.

namespace eng {
class GameObject;
class Joystick;
class World;
}  // namespace eng

namespace content {

eng::Joystick& buildCameraStick(eng::World& world, eng::GameObject& hudCanvas);

}  // namespace content
