/*
 * Fills a finished district with traffic, people and animals, gathered under one "Life_" root with
 * separate holders for traffic, civilians and herds. buildDistrictLife makes a Builder that refers
 * to the world, the plan and the dinosaur, runs its traffic, taxi and block passes in turn, and
 * returns the totals the passes added to the shared counts. Variety comes from a hash of grid
 * positions rather than from a random generator, so the same plan leads to the same picks on each
 * run. The current level matters too: lane loops beside its start point stay empty.
 */
#include "content/life/city_life.h"

#include <string>

#include "ambient/life_census.h"
#include "content/city/district_ground.h"
#include "content/city/wreck_props.h"
#include "content/life/animals.h"
#include "content/life/civilians.h"
#include "content/life/lane_routes.h"
#include "content/life/vehicles.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/settings/current_prefs.h"
#include "state/my_gameprefs.h"

namespace content {

using eng::vec2;
using eng::vec3;

namespace {

constexpr std::uint8_t kAreaWater = 4;
constexpr float kBusStopSeconds = 5;
constexpr float kLotInset = 1;  // past the sidewalk, as the blocks are laid out

// Hashes two grid numbers and a salt to a repeatable value from 0 to 999. The arithmetic is
// unsigned, so overflow wraps and the result is never negative, which lets callers use it with %
// as an index. Separate salts keep different choices for the same block from moving together.
int mix(int a, int b, int salt) {
  unsigned h = static_cast<unsigned>(a) * 73856093u ^ static_cast<unsigned>(b) * 19349663u ^
               static_cast<unsigned>(salt) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<int>(h % 1000u);
}

// Turns a ground direction into a yaw. The vec2's y is the world Z and the arguments go in as x,
// then y, so the angle is measured from +Z: (0, 1) gives 0, (1, 0) gives 90 and (-1, 0) gives -90.
float yawOf(vec2 direction) {
  return glm::degrees(std::atan2(direction.x, direction.y));
}

// Initialised by position in buildDistrictLife, so the order of these fields must match the braces
// there.
struct Builder {
  eng::World& world;
  const DistrictPlan& plan;
  eng::GameObject& dino;
  eng::Transform& traffic;
  eng::Transform& people;
  eng::Transform& herds;
  std::vector<BlockRect> blocks;
  LifeCounts counts;

  // A cell that has no block falls back to the first one, so the list must not be empty.
  const BlockRect& blockAt(int column, int row) const {
    for (const BlockRect& b : blocks)
      if (b.column == column && b.row == row) return b;
    return blocks.front();
  }

  // ---- Traffic. ----

  void busLoop(const LaneRoute& route, int k) {
    // Picks side 1, 2 or 3 and never side 0, where the bus starts (waypoint 0): k = 4 gives 1 + 1
    // = side 2.
    const LaneRoute::Side& stop = route.sides[static_cast<std::size_t>(1 + k % 3)];
    TrafficSetup setup{route.path, 0, 8, {}};
    setup.stops.assign(16, 0);
    // The pause list holds one entry per waypoint of the 16-point loop. Only the stop's entry is
    // non-zero, and its waypoint must stay below 16.
    setup.stops[static_cast<std::size_t>(stop.waypoint)] = kBusStopSeconds;
    placeTraffic(world, &traffic, TrafficKind::Bus, k, setup);
    // The shelter on the sidewalk beside the stop, its open side to the road.
    const vec2 kerb = stop.middle + vec2(stop.direction.y, -stop.direction.x) *
                                        (plan.roadWidth * 0.5f - kLaneOffset + 2.6f);
    placeBusStation(world, &traffic,
                    {{kerb.x, kSidewalkHeight, kerb.y}, yawOf(stop.direction) + 90});
    ++counts.vehicles;
  }

  // Puts one or two cars on a loop. Starts are multiples of 4 among the 16 waypoints, and the
  // second car is 8 further on: with k = 1 they start at 4 and 12, with k = 3 at 12 and 4.
  void carLoop(const LaneRoute& route, const BlockRect& block, int k) {
    const int cars = 1 + mix(block.column, block.row, 5) % 2;
    for (int n = 0; n < cars; ++n) {
      TrafficKind kind = TrafficKind::Sedan;
      // The salt includes n, so two cars on one loop draw separately. Outside industry and
      // harbour, 0 and 1 give a taxi, 2 a van and 3 to 9 a sedan.
      const int pick = mix(block.column, block.row, 11 + n) % 10;
      if (block.kind == BlockKind::Industry || block.kind == BlockKind::Harbour) {
        kind = n == 0 ? TrafficKind::Truck : TrafficKind::Van;
      } else if (pick < 2) {
        kind = TrafficKind::Taxi;
      } else if (pick < 3) {
        kind = TrafficKind::Van;
      }
      // Start at a turn's entry, half a loop apart, never on the stretch where a level starts.
      const int start = 4 * ((k + 2 * n) % 4);
      // Trucks keep to 8; the others get 9 to 12 from the same draw, so pick 7 drives at 9 + 3 =
      // 12.
      const float speed = kind == TrafficKind::Truck ? 8.0f : 9.0f + static_cast<float>(pick % 4);
      placeTraffic(world, &traffic, kind, pick + k, {route.path, start, speed, {}});
      ++counts.vehicles;
    }
  }

  // The dinosaur starts the level standing across a street: no traffic on the two loops
  // that run past it, so nothing drives into it while the briefing is up.
  bool passesTheStart(const LaneRoute& route) const {
    const int level = eng::prefs().getInt(MyGameprefs::Current1Level);
    const std::vector<StartPoint>& starts = levelStartPoints();
    // Levels count from 1. A level without a start point blocks no loop, so traffic goes
    // everywhere.
    if (level < 1 || level > static_cast<int>(starts.size())) return false;
    const vec2 start = starts[static_cast<std::size_t>(level - 1)].position;
    for (const LaneRoute::Side& side : route.sides) {
      if (glm::distance(side.middle, start) < plan.roadWidth) return true;
    }
    return false;
  }

  void buildTraffic() {
    // A loop needs a road line on both sides, so n lines give (n - 1) x (n - 1) loops.
    const int lines = static_cast<int>(roadLines(plan).size());
    int k = 0;
    for (int row = 0; row + 1 < lines; ++row) {
      // k advances in the loop header, so a loop skipped by the continue below still uses up its
      // number and the later loops keep their vehicles whatever the level.
      for (int column = 0; column + 1 < lines; ++column, ++k) {
        const LaneRoute route = buildLaneLoop(world, traffic, plan, column, row);
        // Block numbers run one ahead of loop numbers: the loop at column 0, row 0 goes round
        // block (1, 1).
        const BlockRect& block = blockAt(column + 1, row + 1);
        if (passesTheStart(route)) continue;
        if (mix(column, row, 3) % 5 == 0) {
          busLoop(route, k);
        } else {
          carLoop(route, block, k);
        }
      }
    }
  }

  // Taxis that roam the roads between fourteen crossings.
  void buildRoamingTaxis() {
    const std::vector<float> lines = roadLines(plan);
    eng::GameObject& refs = eng::createObject(world, "TaxiRefPoints", &traffic);
    for (int i = 0; i < 14; ++i) {
      const float x = lines[static_cast<std::size_t>(i) * 3 % lines.size()];
      const float z = lines[(static_cast<std::size_t>(i) * 5 + 1) % lines.size()];
      eng::createObject(world, "Ref" + std::to_string(i), &refs.transform())
          .transform()
          .setPosition({plan.centre.x + x, 0, plan.centre.y + z});
    }
    for (int i = 0; i < 4; ++i) {
      // A quarter of the spacing past a line puts the taxi between crossings, on a road along X.
      // The indexes reach 5 (z line for i = 0), so the plan needs at least six road lines.
      const float x = lines[static_cast<std::size_t>(i) + 1] + plan.roadSpacing * 0.25f;
      const float z = lines[static_cast<std::size_t>(5 - i)];
      placeRoamingCar(world, &traffic, i, {{plan.centre.x + x, 0, plan.centre.y + z}, 90}, refs,
                      1u << kAreaRoad);
      ++counts.vehicles;
    }
  }

  // Boats that cruise between points over each harbour's water.
  void buildHarbour(const BlockRect& block) {
    const vec2 lo = block.min + vec2(plan.sidewalkWidth + kLotInset) + vec2(0, 12);
    const vec2 hi = block.max - vec2(plan.sidewalkWidth + kLotInset) - vec2(2, 2);
    // On a small block the insets can use up the whole area; then there is no water to sail and
    // nothing is placed.
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    NavQuads water;
    water.add(lo, hi, kSidewalkHeight + 0.02f);
    // The water gets an area number of its own, and the boats below receive only that bit as their
    // mask.
    water.build(world, traffic, "HarbourWaterNav", kAreaWater);
    eng::GameObject& refs = eng::createObject(world, "HarbourRefPoints", &traffic);
    for (int i = 0; i < 14; ++i) {
      // Keeps the points off the edges: the fraction runs from 0.1 to just under 0.9, so a draw of
      // 50 lands at 0.1 + 0.4 = 0.5.
      const float fx = 0.1f + 0.8f * static_cast<float>(mix(block.column, i, 21) % 100) / 100.0f;
      const float fz = 0.1f + 0.8f * static_cast<float>(mix(block.row, i, 23) % 100) / 100.0f;
      eng::createObject(world, "Ref" + std::to_string(i), &refs.transform())
          .transform()
          .setPosition({lo.x + (hi.x - lo.x) * fx, 0, lo.y + (hi.y - lo.y) * fz});
    }
    for (int i = 0; i < 2; ++i) {
      const vec2 at = lo + (hi - lo) * vec2(0.3f + 0.4f * static_cast<float>(i), 0.9f);
      placeMovingBoat(world, &traffic, {{at.x, kSidewalkHeight, at.y}, 90}, refs, 1u << kAreaWater);
      ++counts.boats;
    }
  }

  // ---- People. ----

  // One pacer and one wanderer on each block's sidewalk.
  void buildSidewalkPeople(const BlockRect& block) {
    const float w = plan.sidewalkWidth * 0.5f;
    const vec2 lo = block.min + vec2(w);
    const vec2 hi = block.max - vec2(w);
    const int pick = mix(block.column, block.row, 31);
    // A pacer from a corner along one side: 80 units takes it over the next crossing.
    const vec2 starts[] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    // Entry i leads from corner i to corner i + 1, so both arrays must keep the same order round
    // the block.
    const vec2 headings[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const int side = pick % 4;
    const vec2 start = starts[side] + headings[side] * 2.0f;
    placeCivilian(world, &people, CivilianRole::Pacer, pick,
                  {{start.x, kSidewalkHeight, start.y}, yawOf(headings[side])}, &dino);
    // The wanderer takes the middle of the opposite side. With pick = 6 the pacer leaves corner 2
    // towards -X, and the wanderer stands on side 0.
    const int other = (side + 2) % 4;
    const vec2 spot = (starts[other] + starts[(other + 1) % 4]) * 0.5f;
    placeCivilian(world, &people, CivilianRole::Wanderer, pick + 5,
                  {{spot.x, kSidewalkHeight, spot.y}, yawOf(headings[other])}, &dino);
    counts.civilians += 2;
  }

  void buildSpawner(const BlockRect& block, vec2 fraction, bool wanderers) {
    const vec2 lo = block.min + vec2(plan.sidewalkWidth + kLotInset);
    const vec2 hi = block.max - vec2(plan.sidewalkWidth + kLotInset);
    const vec2 at = lo + (hi - lo) * fraction;
    placeSpawner(world, &people,
                 {{at.x, kSidewalkHeight, at.y},
                  90.0f * static_cast<float>(mix(block.column, block.row, 41) % 2)},
                 block.column * 3 + block.row, wanderers, &dino);
    ++counts.spawners;
    // Must agree with generatepeople::kSlots, the number of people placeSpawner creates.
    counts.civilians += 8;
  }

  // ---- Animals. ----

  void buildHerd(const BlockRect& block, int index) {
    static const AnimalKind kHerds[][4] = {
        {AnimalKind::Sheep, AnimalKind::Sheep, AnimalKind::Sheep, AnimalKind::Cow},
        {AnimalKind::Stag, AnimalKind::Stag, AnimalKind::Zebra, AnimalKind::Zebra},
        {AnimalKind::Cow, AnimalKind::Cow, AnimalKind::Sheep, AnimalKind::Bear},
        {AnimalKind::Zebra, AnimalKind::Parasaurolophus, AnimalKind::Stag, AnimalKind::Sheep},
        {AnimalKind::Apatosaurus, AnimalKind::Sheep, AnimalKind::Sheep, AnimalKind::Cow},
        {AnimalKind::Bear, AnimalKind::Stag, AnimalKind::Parasaurolophus, AnimalKind::Zebra},
    };
    // Herds repeat after six parks: the seventh, index 6, gets row 0 again.
    const auto& herd = kHerds[index % 6];
    const vec2 lo = block.min + vec2(plan.sidewalkWidth + kLotInset + 4);
    const vec2 hi = block.max - vec2(plan.sidewalkWidth + kLotInset + 4);
    for (int i = 0; i < 4; ++i) {
      // Around the lawn's open middle, clear of the spawner and the pick-up there.
      const float fx = i % 2 ? 0.72f : 0.28f;
      // Together with fx this makes a 2 x 2 pattern: i = 0 and 1 share the row at 0.3, i = 2 and 3
      // the one at 0.75.
      const float fz = i / 2 ? 0.75f : 0.3f;
      const vec2 at = lo + (hi - lo) * vec2(fx, fz);
      placeAnimal(world, &herds, herd[i],
                  {{at.x, kSidewalkHeight, at.y}, static_cast<float>(mix(index, i, 51) % 360)},
                  &dino);
      ++counts.animals;
    }
  }

  void buildBlocks() {
    int parks = 0;
    for (const BlockRect& block : blocks) {
      buildSidewalkPeople(block);
      switch (block.kind) {
        case BlockKind::Park:
          buildSpawner(block, {0.5f, 0.32f}, true);
          // parks counts parks only, not blocks, so successive parks take successive herds.
          buildHerd(block, parks++);
          break;
        case BlockKind::School:
          buildSpawner(block, {0.5f, 0.2f}, false);  // the yard has no walkways
          break;
        case BlockKind::Harbour:
          buildHarbour(block);
          break;
        default:
          break;
      }
    }
  }
};

}  // namespace

LifeCounts buildDistrictLife(eng::World& world, const DistrictPlan& plan, eng::GameObject& dino) {
  eng::GameObject& root = eng::createObject(world, "Life_" + plan.name);
  Builder builder{world,
                  plan,
                  dino,
                  eng::createObject(world, "Traffic", &root.transform()).transform(),
                  eng::createObject(world, "Civilians", &root.transform()).transform(),
                  eng::createObject(world, "Herds", &root.transform()).transform(),
                  blockRects(plan),
                  {}};
  builder.buildTraffic();
  builder.buildRoamingTaxis();
  builder.buildBlocks();
  // The census is shared and sits outside the district's root, so it is created only when none is
  // registered yet.
  if (!LifeCensus::myScript) eng::createObject(world, "LifeCensus").addComponent<LifeCensus>();
  return builder.counts;
}

}  // namespace content
