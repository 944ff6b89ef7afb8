#pragma once
// A kill that an opponent counts for itself (a dying soldier, a blasted tank, statue or
// mailbox): the level score, the score pop-up, and the target step of its mission kind.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class CityTaskScript;

namespace eng {
class AudioSource;
}

namespace opponents {

// The kind's required count and HUD row in the mission.
struct MissionKind {
  int CityTaskScript::*required;
  eng::Ref<eng::GameObject> CityTaskScript::*row;
};

// Adds `points` to the level score of the dinosaur's contact handler.
void addLevelScore(int points);
// A score pop-up at `position`.
void popUpScore(int points, eng::vec3 position);

// While the level asks for this kind and `kills` has not passed the required count: plays
// `cue` (when given), advances the HUD total and rewrites the kind's row.
void countTowardTarget(int kills, const MissionKind& kind, const std::string& data,
                       eng::AudioSource* cue);

}  // namespace opponents
