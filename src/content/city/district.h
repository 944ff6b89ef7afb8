#pragma once
// A city district: a square of ground cut into blocks by a grid of roads. Each block has a kind
// (office towers, park, houses, harbour, school, industry, trailer park); the roads carry lane
// marks and the blocks are ringed by sidewalks dressed with street props. More districts are
// further plans placed next to the first one.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

enum class BlockKind { Towers, Park, Houses, Harbour, School, Industry, Trailers };

struct DistrictPlan {
  std::string name;
  eng::vec2 centre{0};
  float size = 600;        // square, edge length
  float roadSpacing = 80;  // between road centre lines
  float roadWidth = 14;
  float sidewalkWidth = 5;
  // Kinds row by row from the -Z edge, each row from the -X edge; one letter per block:
  // T towers, P park, H houses, W harbour, S school, I industry, C trailer park (caravans).
  std::vector<std::string> blocks;
};

// A block's rectangle (sidewalk included) in world x, z.
struct BlockRect {
  eng::vec2 min{0};
  eng::vec2 max{0};
  BlockKind kind = BlockKind::Towers;
  int column = 0;
  int row = 0;
  eng::vec2 centre() const { return (min + max) * 0.5f; }
  eng::vec2 extent() const { return max - min; }
};

const DistrictPlan& firstDistrictPlan();

// Every district of the city, the first one first. The city's edge follows this list.
const std::vector<DistrictPlan>& districtPlans();

// The road centre lines of a plan along one axis (the same for x and z).
std::vector<float> roadLines(const DistrictPlan& plan);
std::vector<BlockRect> blockRects(const DistrictPlan& plan);

// Builds the whole district under one root object: ground, roads, sidewalks, blocks, props.
eng::GameObject& buildDistrict(eng::World& world, const DistrictPlan& plan);

// The fifteen start points of the city levels, on the first district's roads: x, z and the
// heading in degrees about up (0 travels along +X).
struct StartPoint {
  eng::vec2 position{0};
  float heading = 0;
};
const std::vector<StartPoint>& levelStartPoints();

}  // namespace content
