#pragma once
// What the player feels besides the score: the hit feedback (shake, hold, dust, the combo bark),
// the hurt feedback (red edges, a cry, a marker toward the danger) and the roar button, wired to
// the dinosaur. Built once the HUD canvas and the dinosaur exist.

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

void buildFeedbackHud(eng::World& world, eng::GameObject& canvas, eng::GameObject& dinosaur);

}  // namespace content
