#pragma once
// The mark the opponents' guns look for on the player dinosaur. Soldiers aim 8 units over its
// feet and tanks at their correction height: a giant's neck and head, above the body box that
// the contact table uses. A second box named "Dino" holds those aim points, so every shot aimed
// at the dinosaur meets it unless something stands in between.

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

// The height over the dinosaur's feet at which tanks and gunships aim.
inline constexpr float kDinoAimHeight = 8;

eng::GameObject& addSightBox(eng::World& world, eng::GameObject& dinoRoot);

}  // namespace content
