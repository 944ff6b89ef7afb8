#pragma once
// The player dinosaur of the city: a root with the physics body and DinoController, the
// "Dino" collider object with the contact handler, the ten models (hidden; the controller shows
// the selected one), the footstep source, and the level start points it is placed at.

namespace eng {
class GameObject;
class World;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace content {

// What the dinosaur is wired to elsewhere in the scene.
struct PlayerDinoLinks {
  eng::GameObject* camera = nullptr;
  eng::ui::Image* health = nullptr;
  eng::ui::Text* help = nullptr;
  eng::ui::Text* score = nullptr;
};

// A jump impulse of 3000 lifts it at 4 units/s: a stomp that lands in 0.8 s, before the jump
// lock of 1 s lets the next one start, so jumps never stack.
inline constexpr float kDinoMass = 750;

// The "Dino" collider object under the dinosaur root: tagged "Dinos", the box that the contact
// handlers and the opponents' sight rays see.
eng::GameObject& addDinoBodyCollider(eng::World& world, eng::GameObject& root);

// Built hidden; show it once the camera and the rest of the scene are in place, so the
// controller finds every reference when it is created.
eng::GameObject& buildPlayerDino(eng::World& world, const PlayerDinoLinks& links);

// The fifteen LevelsObj templates (hidden) under one holder.
eng::GameObject& buildLevelStartPoints(eng::World& world);

}  // namespace content
