#pragma once
// Everything that makes the forest scene a level: the level controller object (target tracker,
// timer, in-level screen controller and the cues hits play), the forest HUD, the briefing whose
// continue button assigns the targets, and the pages both game scenes share (pause, failure
// popups, level complete and failed), wired to their behaviours.

namespace eng {
class GameObject;
class World;
}  // namespace eng

class DinoCollider_F;

namespace content {

struct ForestScreens {
  eng::GameObject* controller = nullptr;  // ForestTaskScript, GameTimerHandler, PlayArea
  eng::GameObject* layer = nullptr;
  eng::GameObject* briefing = nullptr;
};

// The forest level to play is `level`; the HUD score and the target rows read `kills`.
ForestScreens buildForestScreens(eng::World& world, int level, DinoCollider_F& kills);

}  // namespace content
