#pragma once
// The two game scenes share the timer, the in-level screens and the result pages; what differs
// is who tracks the targets and who decides completion. The city scene (the menu's game scene)
// has CityTaskScript and DinoCollider; every other game scene is the forest, with
// ForestTaskScript and DinoCollider_F. These read and clear the state of whichever is loaded.

namespace eng {
class World;
}

namespace level {

// The loaded scene is the city game scene.
bool inCity(const eng::World& world);

// The completion test has passed.
bool levelComplete(const eng::World& world);
void clearLevelComplete(const eng::World& world);

struct TargetTotals {
  int done = 0;
  int total = 0;
};
// The HUD target line's numbers.
TargetTotals targetTotals(const eng::World& world);

// The number of the level being played, from its target tracker.
int currentLevel(const eng::World& world);

// The score the reward pays half of: the city's, frozen by its completion test, or the forest's
// running score.
int rewardScore(const eng::World& world);

}  // namespace level
