#pragma once
// The layout of the forest scene in one place: the ground's extent and its rolling height, the
// lake and the stream, the clearings where the herds graze, and where the dinosaur starts.
// Everything is a fixed function of these values, so the scene (and its navigation mesh hash)
// is the same on every load.
//
// World x, z in engine units; the start is at the origin, heading +X.

#include <vector>

#include "content/life/animal_kinds.h"
#include "engine/core/math.h"

namespace content::forest_plan {

inline constexpr float kGroundHalf = 420;  // the ground square, edge to centre
inline constexpr float kWallHalf = 370;    // the invisible walls that keep everyone in
inline constexpr float kHillsFrom = 320;   // the ground rises into hills beyond this
inline constexpr float kWaterLevel = -1.5f;

struct Herd {
  AnimalKind kind;
  int count;
};

// An open glade: no trees inside `radius`, a herd grazing in it.
struct Clearing {
  eng::vec2 centre{0};
  float radius = 0;
  Herd herd;
};
const std::vector<Clearing>& clearings();

struct Lake {
  eng::vec2 centre{0};
  float radius = 0;  // of the water at its surface
};
const Lake& lake();

// The stream's centre line, from the lake to the edge of the ground, and its width.
const std::vector<eng::vec2>& streamPath();
inline constexpr float kStreamWidth = 12;

inline constexpr eng::vec2 kStart{0, 0};
inline constexpr float kStartHeading = 0;  // degrees about up; 0 travels along +X
inline constexpr float kStartClear = 30;   // no trees this close to the start

// The ground's height at x, z: rolling hills, the lake's basin, the stream's bed, the hills at
// the edge.
float groundHeight(eng::vec2 at);
// Within the lake's basin or the stream's banks.
bool nearWater(eng::vec2 at);
// The lake or the stream covers this point (elsewhere no water fills the hollows).
bool underWater(eng::vec2 at);
// Distance to the stream's centre line.
float streamDistance(eng::vec2 at);

}  // namespace content::forest_plan
