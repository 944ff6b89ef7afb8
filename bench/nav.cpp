// Navigation: baking and loading the mesh of a 1.5 km x 1.5 km procedural city, and stepping a
// crowd of 60 agents walking across it (our wrapper against a bare dtCrowd on the same mesh).
// Goals: bake under 1.5 s, cache load under 50 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

#include <glm/geometric.hpp>

#include "DetourCrowd.h"
#include "engine/core/log.h"
#include "engine/nav/nav_crowd.h"
#include "engine/nav/nav_mesh.h"

namespace {

// Builds one grid city and measures three things on it: the bake, the load from the disk cache,
// and a frame of a walking crowd. City, baked mesh and cache directory are function-local statics,
// made on first use and shared by the benchmarks and their repetitions. The two crowd benchmarks
// walk that same mesh with equally seeded walks, so their times can be set against each other.
constexpr float kCitySize = 1500.0f;
constexpr int kBlocks = 12;
constexpr float kPitch = kCitySize / kBlocks;  // 125: a road 20 wide, then a block
constexpr float kRoad = 20.0f;
constexpr float kSidewalk = 4.0f;
constexpr std::uint8_t kSidewalkArea = 1, kRoadArea = 2, kParkArea = 3;
constexpr int kAgents = 60;
constexpr float kDt = 1.0f / 60.0f;

// Flat rectangle at height y, wound so that both triangles face up. That holds only while x0 < x1
// and z0 < z1; swapping one pair turns the normals down.
eng::NavPiece quad(float x0, float z0, float x1, float z1, std::uint8_t area, float y = 0.0f) {
  eng::NavPiece piece;
  piece.positions = {{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}};
  piece.indices = {0, 1, 2, 0, 2, 3};
  piece.area = area;
  return piece;
}

eng::NavPiece building(glm::vec3 lo, glm::vec3 hi) {
  eng::NavPiece piece;
  // The bits of i choose the corner: bit 0 takes hi.x, bit 1 hi.y, bit 2 hi.z. Corner 5 (binary
  // 101) is hi.x, lo.y, hi.z. The index list below depends on this numbering.
  for (int i = 0; i < 8; ++i) {
    piece.positions.push_back(
        {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
  }
  piece.indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                   2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
  piece.walkable = false;
  return piece;
}

// A block inside its road: a kerb-high sidewalk ring, then a park or four buildings with alleys.
void addBlock(eng::NavInput& city, float x0, float z0, float size, bool park, std::mt19937& rng) {
  const float x1 = x0 + size, z1 = z0 + size, s = kSidewalk, kerb = 0.15f;
  city.pieces.push_back(quad(x0, z0, x1, z0 + s, kSidewalkArea, kerb));
  city.pieces.push_back(quad(x0, z1 - s, x1, z1, kSidewalkArea, kerb));
  // The two side strips stop a sidewalk's width short at each end, because the strips above
  // already cover the corners.
  city.pieces.push_back(quad(x0, z0 + s, x0 + s, z1 - s, kSidewalkArea, kerb));
  city.pieces.push_back(quad(x1 - s, z0 + s, x1, z1 - s, kSidewalkArea, kerb));
  const float ix0 = x0 + s, iz0 = z0 + s, inner = size - 2 * s;
  city.pieces.push_back(
      quad(ix0, iz0, ix0 + inner, iz0 + inner, park ? kParkArea : kSidewalkArea, kerb));
  // Parks return before any height is drawn, so changing which blocks are parks also changes the
  // heights of later buildings.
  if (park) return;
  std::uniform_real_distribution<float> height(8.0f, 60.0f);
  // Three alleys and two lots fill the inner square: a block of 105 leaves 97 inside its sidewalk,
  // and (97 - 18) / 2 gives lots 39.5 wide.
  const float alley = 6.0f, lot = (inner - 3 * alley) / 2;
  for (int i = 0; i < 4; ++i) {
    const int column = i % 2, row = i / 2;  // four blocks, two by two
    const float bx = ix0 + alley + column * (lot + alley), bz = iz0 + alley + row * (lot + alley);
    city.pieces.push_back(building({bx, kerb, bz}, {bx + lot, kerb + height(rng), bz + lot}));
  }
}

eng::NavInput makeCity() {
  eng::NavInput city;
  // A fixed seed, so each run builds the same city and timings stay comparable.
  std::mt19937 rng(7);
  const float origin = -kCitySize / 2;
  for (int bz = 0; bz < kBlocks; ++bz) {
    for (int bx = 0; bx < kBlocks; ++bx) {
      const float x0 = origin + bx * kPitch, z0 = origin + bz * kPitch;
      // The road along the cell's west and south sides, laid without overlap.
      city.pieces.push_back(quad(x0, z0, x0 + kRoad, z0 + kPitch, kRoadArea));
      city.pieces.push_back(quad(x0 + kRoad, z0, x0 + kPitch, z0 + kRoad, kRoadArea));
      // The park test holds where bx + bz is a multiple of 4, which makes 36 of the 144 blocks
      // parks and gives the other 108 four buildings each.
      addBlock(city, x0 + kRoad, z0 + kRoad, kPitch - kRoad, (bx * 7 + bz * 3) % 4 == 0, rng);
    }
  }
  return city;
}

const eng::NavInput& city() {
  static const eng::NavInput input = makeCity();
  return input;
}

const eng::NavMesh& cityMesh() {
  static const eng::NavMesh mesh = eng::NavMesh::bake(city());
  return mesh;
}

// Only the first call in a process empties the directory, so a file left by an earlier run is
// never loaded, while later repetitions still find the one written in this run.
std::filesystem::path cacheDir() {
  static const std::filesystem::path dir = [] {
    auto path = std::filesystem::temp_directory_path() / "stomp-bench-nav";
    std::filesystem::remove_all(path);
    return path;
  }();
  return dir;
}

// Random walkable points, each agent's destination a few hundred units from where it stands.
class Walks {
 public:
  explicit Walks(const eng::NavMesh& mesh) : mesh_(mesh), rng_(11) {}

  // Guesses stay 10 units inside the city's edge: 750 - 10 = 740 either way from the centre.
  glm::vec3 start() { return pointNear({0, 0, 0}, kCitySize / 2 - 10); }
  glm::vec3 destinationFrom(glm::vec3 from) { return pointNear(from, 200.0f); }

 private:
  // Draws from a square around the center, not a circle, and tries again until a guess has mesh
  // near it. A destination can thus lie about 283 units off at the corners. There must be walkable
  // mesh within reach, or the loop does not end.
  glm::vec3 pointNear(glm::vec3 center, float reach) {
    std::uniform_real_distribution<float> offset(-reach, reach);
    for (;;) {
      const glm::vec3 guess = center + glm::vec3(offset(rng_), 0.0f, offset(rng_));
      if (auto point = mesh_.samplePosition(guess, 5.0f)) return *point;
    }
  }

  const eng::NavMesh& mesh_;
  std::mt19937 rng_;
};

// Argument: bake threads (0: one per hardware thread).
void BM_NavBakeCity(benchmark::State& state) {
  eng::setLogEcho(false);
  // A copy, since the thread count changes per argument and the shared city is const.
  eng::NavInput input = city();
  input.settings.threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    eng::NavMesh mesh = eng::NavMesh::bake(input);
    if (!mesh.valid()) state.SkipWithError("bake failed");
    benchmark::DoNotOptimize(mesh);
  }
  // The tile count comes from the shared mesh; asking after the loop keeps its first bake out of
  // the timing.
  state.counters["tiles"] = static_cast<double>(cityMesh().tileCount());
  std::size_t triangles = 0;
  // 144 cells of seven quads and 432 buildings of twelve triangles make 2016 + 5184 = 7200.
  for (const eng::NavPiece& piece : input.pieces) triangles += piece.indices.size() / 3;
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_NavBakeCity)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_NavLoadCityFromCache(benchmark::State& state) {
  eng::setLogEcho(false);
  eng::NavMesh::loadOrBake(city(), cacheDir());  // writes the file once
  for (auto _ : state) {
    eng::NavMesh mesh = eng::NavMesh::loadOrBake(city(), cacheDir());
    // A silent bake would pass for a very slow load, so any other source marks the run as an
    // error.
    if (mesh.source() != eng::NavMesh::Source::Cache) state.SkipWithError("not from the cache");
    benchmark::DoNotOptimize(mesh);
  }
}
BENCHMARK(BM_NavLoadCityFromCache)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_NavCrowdUpdate(benchmark::State& state) {
  eng::setLogEcho(false);
  eng::NavMesh& mesh = const_cast<eng::NavMesh&>(cityMesh());
  eng::NavCrowd crowd(mesh);
  Walks walks(mesh);
  std::vector<eng::NavAgentId> agents;
  for (int i = 0; i < kAgents; ++i) {
    const eng::NavAgentId id = *crowd.addAgent(walks.start());
    crowd.setDestination(id, walks.destinationFrom(crowd.position(id)));
    agents.push_back(id);
  }
  for (auto _ : state) {
    crowd.update(kDt);
    for (const eng::NavAgentId id : agents) {
      // Agents that arrive are sent on at once, so the crowd keeps walking; finding the new
      // destination is part of the timed work, here and in the bare version.
      if (crowd.arrived(id)) crowd.setDestination(id, walks.destinationFrom(crowd.position(id)));
    }
  }
}
BENCHMARK(BM_NavCrowdUpdate)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same walk on a bare dtCrowd with the wrapper's agent settings, for the ratio.
void BM_DetourCrowdUpdateRaw(benchmark::State& state) {
  eng::setLogEcho(false);
  const eng::NavMesh& mesh = cityMesh();
  dtCrowd* crowd = dtAllocCrowd();
  crowd->init(256, 2.0f, mesh.detour());
  // Copied, changed and stored back in slot 0. The agents use that slot, and query filter 0,
  // because params is zero-initialised and neither index is set.
  dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 2;
  crowd->setObstacleAvoidanceParams(0, &avoidance);
  crowd->getEditableFilter(0)->setIncludeFlags(0xFFFF);
  dtCrowdAgentParams params{};
  params.radius = 0.5f;
  params.height = 2.0f;
  params.maxAcceleration = 8.0f;
  params.maxSpeed = 3.5f;
  // Both ranges derive from the radius, so it must be set first: 0.5 gives 6 units for neighbours
  // and 15 for path shortcuts.
  params.collisionQueryRange = params.radius * 12.0f;
  params.pathOptimizationRange = params.radius * 30.0f;
  params.separationWeight = 2.0f;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                       DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  Walks walks(mesh);
  std::vector<glm::vec3> targets(kAgents);
  // Agent i is addressed by its loop index, not by what addAgent returns: an empty crowd hands out
  // slots in order from 0. Detour wants a polygon as well as a position, hence the second lookup
  // on the mesh.
  auto sendOff = [&](int i) {
    const float* at = crowd->getAgent(i)->npos;
    targets[i] = walks.destinationFrom({at[0], at[1], at[2]});
    const std::optional<eng::NavPoint> point = mesh.nearestPoint(targets[i], 5.0f);
    crowd->requestMoveTarget(i, point->polygon, &point->position.x);
  };
  for (int i = 0; i < kAgents; ++i) {
    const glm::vec3 start = walks.start();
    crowd->addAgent(&start.x, &params);
    sendOff(i);
  }
  for (auto _ : state) {
    crowd->update(kDt, nullptr);
    for (int i = 0; i < kAgents; ++i) {
      const float* at = crowd->getAgent(i)->npos;
      // Arrival is one agent radius from the target, measured in 3D.
      if (glm::distance(glm::vec3(at[0], at[1], at[2]), targets[i]) < 0.5f) sendOff(i);
    }
  }
  dtFreeCrowd(crowd);
}
BENCHMARK(BM_DetourCrowdUpdateRaw)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
