/*
 * Holds the city's plan data and turns a plan into a district. The road lines cut the square into
 * block rectangles, each block gets its kind from a letter of the plan, and the sidewalks, block
 * contents and street props are then built from that one list so they line up. Rectangles already
 * include the plan's centre, while road lines are relative to it.
 */
#include "content/city/district.h"

#include "content/city/district_blocks.h"
#include "content/city/district_ground.h"
#include "content/city/street_dressing.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"

namespace content {

namespace {

BlockKind kindOf(char letter) {
  switch (letter) {
    case 'P':
      return BlockKind::Park;
    case 'H':
      return BlockKind::Houses;
    case 'W':
      return BlockKind::Harbour;
    case 'S':
      return BlockKind::School;
    case 'I':
      return BlockKind::Industry;
    case 'C':
      return BlockKind::Trailers;
    // T has no case of its own and lands here with every unknown letter, so a mistyped plan gives
    // towers instead of an error.
    default:
      return BlockKind::Towers;
  }
}

}  // namespace

const DistrictPlan& firstDistrictPlan() {
  static const DistrictPlan plan = [] {
    DistrictPlan p;
    p.name = "District1";
    p.blocks = {
        "HHTTITCC",  // -Z edge
        "TTTTIIPC", "TPITSTTT", "TTTPTTTW", "TTTTTPTW", "TSTPTTTW", "TTPTTHTW",
        "HHTTHHWW",  // +Z edge
    };
    return p;
  }();
  return plan;
}

const std::vector<DistrictPlan>& districtPlans() {
  static const std::vector<DistrictPlan> plans{firstDistrictPlan()};
  return plans;
}

std::vector<float> roadLines(const DistrictPlan& plan) {
  std::vector<float> lines;
  const int count = static_cast<int>(plan.size / plan.roadSpacing);  // 7 lines for 600 / 80
  lines.reserve(static_cast<std::size_t>(count));
  const float first = -plan.roadSpacing * static_cast<float>(count - 1) * 0.5f;
  for (int i = 0; i < count; ++i) lines.push_back(first + plan.roadSpacing * static_cast<float>(i));
  return lines;
}

std::vector<BlockRect> blockRects(const DistrictPlan& plan) {
  const std::vector<float> lines = roadLines(plan);
  const float half = plan.size * 0.5f;
  const float halfRoad = plan.roadWidth * 0.5f;
  // Lows and highs pair up by index, one strip more than there are roads. With the default sizes
  // the first strip is -300 to -247 and the second -233 to -167.
  std::vector<float> lows{-half};
  std::vector<float> highs;
  for (const float line : lines) {
    highs.push_back(line - halfRoad);
    lows.push_back(line + halfRoad);
  }
  highs.push_back(half);
  std::vector<BlockRect> blocks;
  for (std::size_t row = 0; row < lows.size(); ++row) {
    for (std::size_t column = 0; column < lows.size(); ++column) {
      BlockRect block;
      block.min = plan.centre + eng::vec2(lows[column], lows[row]);
      block.max = plan.centre + eng::vec2(highs[column], highs[row]);
      block.column = static_cast<int>(column);
      block.row = static_cast<int>(row);
      // Rows or letters the plan leaves out count as towers; surplus ones are ignored.
      const bool planned = row < plan.blocks.size() && column < plan.blocks[row].size();
      block.kind = kindOf(planned ? plan.blocks[row][column] : 'T');
      blocks.push_back(block);
    }
  }
  return blocks;
}

eng::GameObject& buildDistrict(eng::World& world, const DistrictPlan& plan) {
  // The root is not moved to plan.centre, because the rectangles contain it already and the
  // district would shift twice.
  eng::GameObject& root = eng::createObject(world, plan.name);
  const std::vector<BlockRect> blocks = blockRects(plan);
  buildGround(world, root.transform(), plan);
  buildRoads(world, root.transform(), plan);
  buildSidewalks(world, root.transform(), plan, blocks);
  eng::GameObject& lots = eng::createObject(world, "Blocks", &root.transform());
  for (const BlockRect& block : blocks) fillBlock(world, lots.transform(), block, plan);
  eng::GameObject& streets = eng::createObject(world, "StreetProps", &root.transform());
  dressStreets(world, streets.transform(), plan, blocks);
  return root;
}

const std::vector<StartPoint>& levelStartPoints() {
  // Each point lies on a road line halfway between two crossings, heading along that road. They
  // are fixed numbers, so a change to the first plan's road spacing needs new points.
  static const std::vector<StartPoint> points = {
      {{-40, 0}, 0},     {{40, 80}, 180},     {{-120, -80}, 0},   {{0, 120}, 90},
      {{160, -40}, 270}, {{-200, 160}, 0},    {{200, -160}, 180}, {{-80, 200}, 90},
      {{120, 240}, 180}, {{-240, -120}, 270}, {{240, 40}, 90},    {{-200, -240}, 0},
      {{120, -240}, 0},  {{-120, 80}, 180},   {{80, -120}, 90},
  };
  return points;
}

}  // namespace content
