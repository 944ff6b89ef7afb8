#pragma once
// What the minimap shows besides the city itself, all on the layer only the map cameras draw:
// the mission targets' icons with their radar pointers, and the path line of the level's route.

#include <vector>

#include "engine/core/math.h"
#include "level/level_table.h"

class RadarHandler;

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

// Only the map cameras draw this layer.
inline constexpr int kMapLayer = 20;

// A target's map icon (its mission pictogram on a round badge) and its radar pointer (an arrow
// in the kind's colour on a ring round the dinosaur), with the RadarHandler that lays them out.
RadarHandler& addMissionRadar(eng::World& world, eng::GameObject& target, level::MissionIcon icon,
                              eng::vec4 colour);

// Gives every named mission target of city level `level` in the scene its icon and radar
// pointer, in place of its plain map marker: the statue, the military tankers and the gunship,
// as the level asks for them. Returns the targets in scene order.
std::vector<eng::GameObject*> addMissionRadars(eng::World& world, int level);

// The route along the roads from `start` to each point of `stops` in turn, as map path points
// (a LineDraw_Tovi on the dinosaur's map line).
void buildMissionRoute(eng::World& world, eng::vec2 start, const std::vector<eng::vec2>& stops);

}  // namespace content
