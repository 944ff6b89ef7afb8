/*
 * Bakes a tiled Detour navigation mesh from triangle pieces. The pieces are first flattened into
 * shared arrays, then a square grid is laid over their bounds and triangles and obstacles are
 * sorted into the tiles they touch. Worker threads take tiles one by one and run each through
 * Recast: voxels, walkable regions, contours, polygons, and finally a Detour blob. The geometry,
 * grid and tile lists stay read-only while the workers run, and each worker writes only the blob
 * slots of the tiles it took. The blobs that fit the reference limits are then collected in tile
 * order.
 */
#include "engine/nav/nav_bake.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "DetourNavMeshBuilder.h"
#include "Recast.h"
#include "engine/core/log.h"
#include "engine/nav/nav_areas.h"

namespace eng {
namespace {

// Polygon references are 32 bits: tile index, polygon index and at least 10 bits of salt.
constexpr int kRefIndexBits = 22;

// A non-walkable piece reduced to its outline seen from above and its bounds. The outline blocks
// floor inside the piece, which its triangles alone would leave open.
struct Obstacle {
  std::vector<float> hull;  // convex footprint, x/y/z triples (y unused by Recast)
  float minX, maxX, minY, maxY, minZ, maxZ;
};

// All pieces flattened into the arrays Recast rasterises, with an area per triangle.
struct Geometry {
  std::vector<float> verts;
  std::vector<int> tris;
  std::vector<unsigned char> areas;  // Recast areas: RC_NULL_AREA or recastAreaFor(area)
  std::vector<Obstacle> obstacles;
  glm::vec3 min{0.0f}, max{0.0f};
  bool hasWalkable = false;
};

// Square tiles in the x/z plane, starting at the minimum corner of the geometry. Tile (x, z) has
// index z * tilesX + x throughout the bake.
struct TileGrid {
  glm::vec3 origin{0.0f};
  float tileWidth = 0.0f;
  int tilesX = 0, tilesZ = 0;
  int count() const { return tilesX * tilesZ; }
};

// Bits needed to number `value` items, rounded up: 1 gives 0, 5 gives 3 and 8 gives 3.
int intLog2(unsigned value) {
  int bits = 0;
  while ((1u << bits) < value) ++bits;
  return bits;
}

// Sorts the points by x, then z, and walks them once forward and once back, each pass building one
// side of the hull. The input must not be empty, since the second pass starts from size() - 1;
// validPiece sees to that.
std::vector<float> convexHullXZ(const std::vector<glm::vec3>& points) {
  std::vector<glm::vec3> sorted = points;
  std::sort(sorted.begin(), sorted.end(), [](const glm::vec3& a, const glm::vec3& b) {
    return a.x < b.x || (a.x == b.x && a.z < b.z);
  });
  auto cross = [](const glm::vec3& o, const glm::vec3& a, const glm::vec3& b) {
    // Positive for one turning direction, negative for the other and 0 for points in line. Popping
    // on <= 0 therefore drops points along a straight edge as well: (0,0), (1,0), (2,0) keeps only
    // the two ends.
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
  };
  // Andrew's monotone chain.
  std::vector<glm::vec3> hull(2 * sorted.size());
  std::size_t k = 0;
  for (const glm::vec3& p : sorted) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
    hull[k++] = p;
  }
  // `lower` protects the finished first chain: the return pass may pop only points it added
  // itself.
  for (std::size_t i = sorted.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], sorted[i]) <= 0.0f) --k;
    hull[k++] = sorted[i];
  }
  // The return pass ends on the starting point again, so the last entry is dropped. A single point
  // has no such repeat and is kept.
  hull.resize(k > 1 ? k - 1 : k);
  std::vector<float> flat;
  for (const glm::vec3& p : hull) flat.insert(flat.end(), {p.x, 0.0f, p.z});
  return flat;
}

// Needs at least one position, for front() as well as for the hull.
Obstacle makeObstacle(const NavPiece& piece) {
  Obstacle obstacle{convexHullXZ(piece.positions), 0, 0, 0, 0, 0, 0};
  glm::vec3 lo = piece.positions.front(), hi = lo;
  for (const glm::vec3& p : piece.positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  obstacle.minX = lo.x, obstacle.maxX = hi.x, obstacle.minY = lo.y, obstacle.maxY = hi.y;
  obstacle.minZ = lo.z, obstacle.maxZ = hi.z;
  return obstacle;
}

// Decides whether a piece takes part in the bake. Bad indices and areas out of range are logged; a
// piece with no positions and no indices is skipped silently. The area is checked only on walkable
// pieces, as others never use it.
bool validPiece(const NavPiece& piece, std::size_t index) {
  const bool indicesOk = piece.indices.size() % 3 == 0 &&
                         std::all_of(piece.indices.begin(), piece.indices.end(),
                                     [&](std::uint32_t i) { return i < piece.positions.size(); });
  if (!indicesOk) {
    logError("nav: [bake] piece " + std::to_string(index) + " has bad triangle indices, skipped");
  } else if (piece.walkable && piece.area >= kNavAreaCount) {
    logError("nav: [bake] piece " + std::to_string(index) + " has area " +
             std::to_string(piece.area) + " (0..31 allowed), skipped");
    return false;
  }
  return indicesOk && !piece.positions.empty();
}

// Walkable when the surface is flat enough, whichever way its triangle is wound.
unsigned char triangleArea(const NavPiece& piece, const glm::vec3& a, const glm::vec3& b,
                           const glm::vec3& c, float minNormalY) {
  // Such triangles are still rasterised, so they take up space and limit headroom without offering
  // ground.
  if (!piece.walkable) return RC_NULL_AREA;
  const glm::vec3 normal = glm::cross(b - a, c - a);
  const float length = glm::length(normal);
  // |normal.y| / length is the cosine of the tilt. With a 45 degree limit the minimum is about
  // 0.71: a 30 degree slope (0.87) passes and a 60 degree one (0.5) does not. The length test
  // comes first so that a degenerate triangle causes no division by zero.
  if (length <= 1e-12f || std::abs(normal.y) / length < minNormalY) return RC_NULL_AREA;
  return recastAreaFor(piece.area);
}

Geometry gatherGeometry(const NavInput& input) {
  Geometry geometry;
  const float minNormalY = std::cos(glm::radians(input.settings.agentMaxSlope));
  bool first = true;
  for (std::size_t p = 0; p < input.pieces.size(); ++p) {
    const NavPiece& piece = input.pieces[p];
    if (!validPiece(piece, p)) continue;
    // Piece indices count from the piece's own first vertex. After a piece of 4 vertices, index 2
    // of the next one becomes 6.
    const int base = static_cast<int>(geometry.verts.size() / 3);
    for (const glm::vec3& v : piece.positions) {
      geometry.verts.insert(geometry.verts.end(), {v.x, v.y, v.z});
      // The first vertex replaces the zero defaults; otherwise the bounds would always include the
      // world origin.
      geometry.min = first ? v : glm::min(geometry.min, v);
      geometry.max = first ? v : glm::max(geometry.max, v);
      first = false;
    }
    for (std::size_t i = 0; i + 2 < piece.indices.size(); i += 3) {
      const std::uint32_t ia = piece.indices[i], ib = piece.indices[i + 1],
                          ic = piece.indices[i + 2];
      const unsigned char area = triangleArea(piece, piece.positions[ia], piece.positions[ib],
                                              piece.positions[ic], minNormalY);
      geometry.tris.insert(
          geometry.tris.end(),
          {base + static_cast<int>(ia), base + static_cast<int>(ib), base + static_cast<int>(ic)});
      // Exactly one area is pushed per triangle, in step with `tris`; bucketByTile takes its
      // triangle count from here.
      geometry.areas.push_back(area);
      geometry.hasWalkable = geometry.hasWalkable || area != RC_NULL_AREA;
    }
    // The piece now counts twice: its triangles as solid surface, its footprint as a blocked area.
    if (!piece.walkable) geometry.obstacles.push_back(makeObstacle(piece));
  }
  return geometry;
}

// Both outer vectors are indexed by tile. A triangle or obstacle near an edge is listed in several
// tiles.
struct TileInputs {
  std::vector<std::vector<int>> triangles;  // triangle indices per tile
  std::vector<std::vector<int>> obstacles;  // obstacle indices per tile
};

// Each tile sees everything within its border, so polygons of neighbours meet at the edges.
TileInputs bucketByTile(const Geometry& geometry, const TileGrid& grid, float border) {
  TileInputs inputs;
  inputs.triangles.resize(grid.count());
  inputs.obstacles.resize(grid.count());
  // Visits the tiles that a box, widened by the border, overlaps. With tiles 10 wide and a border
  // of 1, a box from x 9.5 to 10.5 grows to 8.5..11.5 and reaches tiles 0 and 1.
  auto forTiles = [&](float minX, float maxX, float minZ, float maxZ, auto&& visit) {
    const auto cell = [&](float value, float origin, int count) {
      // The clamp handles borders that reach outside the grid, and points exactly on its far edge:
      // at x 20 in two tiles of 10 the division gives 2, which becomes tile 1.
      return std::clamp(static_cast<int>(std::floor((value - origin) / grid.tileWidth)), 0,
                        count - 1);
    };
    const int x0 = cell(minX - border, grid.origin.x, grid.tilesX);
    const int x1 = cell(maxX + border, grid.origin.x, grid.tilesX);
    const int z0 = cell(minZ - border, grid.origin.z, grid.tilesZ);
    const int z1 = cell(maxZ + border, grid.origin.z, grid.tilesZ);
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) visit(z * grid.tilesX + x);
    }
  };
  const std::size_t triCount = geometry.areas.size();
  for (std::size_t t = 0; t < triCount; ++t) {
    const auto corner = [&](std::size_t k) {
      return &geometry.verts[static_cast<std::size_t>(geometry.tris[t * 3 + k]) * 3];
    };
    const float* a = corner(0);
    const float* b = corner(1);
    const float* c = corner(2);
    forTiles(std::min({a[0], b[0], c[0]}), std::max({a[0], b[0], c[0]}),
             std::min({a[2], b[2], c[2]}), std::max({a[2], b[2], c[2]}),
             [&](int tile) { inputs.triangles[tile].push_back(static_cast<int>(t)); });
  }
  for (std::size_t o = 0; o < geometry.obstacles.size(); ++o) {
    const Obstacle& ob = geometry.obstacles[o];
    forTiles(ob.minX, ob.maxX, ob.minZ, ob.maxZ,
             [&](int tile) { inputs.obstacles[tile].push_back(static_cast<int>(o)); });
  }
  return inputs;
}

// Recast reports failures through its context; they become engine warnings.
class BuildContext : public rcContext {
 public:
  BuildContext() : rcContext(true) {}

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category == RC_LOG_ERROR) logWarning("nav: [bake] recast: " + std::string(msg, len));
  }
};

// One overload per Recast type lets a single deleter serve all of them, so the early returns in
// TileBaker free whatever was already allocated.
struct RecastDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <typename T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// Converts the settings from world units to voxel counts for one tile. Height and radius round up
// and climb rounds down, so the voxel agent is never smaller or more agile than the real one. With
// cells 0.3 high, a height of 2.0 becomes 7 cells and a climb of 0.4 becomes 1.
rcConfig tileConfig(const NavBakeSettings& s, const TileGrid& grid, const Geometry& geometry,
                    int tileX, int tileZ) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
  cfg.maxSimplificationError = s.maxSimplificationError;
  // The setting is the side of a square in cells, while Recast wants its area: 8 becomes 64.
  cfg.minRegionArea = s.minRegionCells * s.minRegionCells;
  cfg.mergeRegionArea = s.mergeRegionCells * s.mergeRegionCells;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.tileSize = s.tileCells;
  // The extra cells let erosion and region building see past the tile edge. A radius of 2 cells
  // gives a border of 5, and a 64-cell tile is then voxelised as 74 by 74.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.height = cfg.tileSize + 2 * cfg.borderSize;
  // The setting counts cells. Below 0.9 it becomes 0, which turns off the extra height samples
  // inside polygons.
  cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : s.cellSize * s.detailSampleDistance;
  cfg.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  cfg.bmin[0] = grid.origin.x + static_cast<float>(tileX) * grid.tileWidth - border;
  // Recast puts the surface at the top of the voxel that holds it. Starting the voxel column a
  // hair above a cell boundary below the lowest ground makes that top meet the ground itself
  // (rather than a cell height above it) for the ground and all floors level with it.
  cfg.bmin[1] = geometry.min.y - s.agentMaxClimb + 0.01f * s.cellHeight;
  cfg.bmin[2] = grid.origin.z + static_cast<float>(tileZ) * grid.tileWidth - border;
  cfg.bmax[0] = grid.origin.x + static_cast<float>(tileX + 1) * grid.tileWidth + border;
  // Leaves room for an agent standing on the highest surface.
  cfg.bmax[1] = geometry.max.y + s.agentHeight;
  cfg.bmax[2] = grid.origin.z + static_cast<float>(tileZ + 1) * grid.tileWidth + border;
  return cfg;
}

// Runs the Recast stages for one tile at a time. The context and the scratch arrays change during
// a bake, so each thread needs its own baker; the referenced inputs are shared and must outlive
// it.
class TileBaker {
 public:
  TileBaker(const NavInput& input, const Geometry& geometry, const TileGrid& grid,
            const TileInputs& inputs)
      : settings_(input.settings), geometry_(geometry), grid_(grid), inputs_(inputs) {}

  // The Detour tile blob, or empty when the tile has no walkable polygon.
  std::vector<unsigned char> bake(int tileX, int tileZ) {
    const int tile = tileZ * grid_.tilesX + tileX;
    // An empty result stands for a tile with nothing in it as well as for a stage that failed; the
    // caller skips both alike.
    if (inputs_.triangles[tile].empty()) return {};
    const rcConfig cfg = tileConfig(settings_, grid_, geometry_, tileX, tileZ);
    RecastPtr<rcCompactHeightfield> chf = voxelise(cfg, tile);
    if (!chf) return {};
    RecastPtr<rcPolyMesh> mesh;
    RecastPtr<rcPolyMeshDetail> detail;
    if (!buildPolygons(cfg, *chf, mesh, detail)) return {};
    return createTile(cfg, *mesh, *detail, tileX, tileZ);
  }

 private:
  // Builds the walkable space of a tile: rasterise, filter, compact, block obstacles, erode, then
  // split into regions. Returns null as soon as a checked stage fails.
  RecastPtr<rcCompactHeightfield> voxelise(const rcConfig& cfg, int tile) {
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx_, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch)) {
      return nullptr;
    }
    tris_.clear();
    areas_.clear();
    for (int t : inputs_.triangles[tile]) {
      const auto first = geometry_.tris.begin() + static_cast<std::ptrdiff_t>(t) * 3;
      // Only the triangle list is cut down to the tile. The vertex array is passed whole, so the
      // indices stay valid without renumbering.
      tris_.insert(tris_.end(), first, first + 3);
      areas_.push_back(geometry_.areas[t]);
    }
    const int vertCount = static_cast<int>(geometry_.verts.size() / 3);
    if (!rcRasterizeTriangles(&ctx_, geometry_.verts.data(), vertCount, tris_.data(), areas_.data(),
                              static_cast<int>(areas_.size()), *solid, cfg.walkableClimb)) {
      return nullptr;
    }
    // The order counts: this pass makes low steps walkable, and the next two then remove ledges
    // and places with too little headroom, including any among the spans just added.
    rcFilterLowHangingWalkableObstacles(&ctx_, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx_, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx_, cfg.walkableHeight, *solid);
    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf ||
        !rcBuildCompactHeightfield(&ctx_, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
      return nullptr;
    }
    // Closed buildings leave walkable floor inside their walls; their footprint blocks it.
    for (int o : inputs_.obstacles[tile]) {
      // The blocked range starts one climb height below the obstacle's base, so floor lying
      // slightly lower than its foot is covered too.
      const Obstacle& ob = geometry_.obstacles[o];
      rcMarkConvexPolyArea(&ctx_, ob.hull.data(), static_cast<int>(ob.hull.size() / 3),
                           ob.minY - settings_.agentMaxClimb, ob.maxY, RC_NULL_AREA, *chf);
    }
    // Erosion follows the obstacle marking so that the agent's radius is also kept clear around
    // footprints. The regions in turn are grown from the distance field and need it built first.
    if (!rcErodeWalkableArea(&ctx_, cfg.walkableRadius, *chf) ||
        !rcBuildDistanceField(&ctx_, *chf) ||
        !rcBuildRegions(&ctx_, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
      return nullptr;
    }
    return chf;
  }

  // Traces the regions into contours and those into polygons, then adds a detail mesh that follows
  // the surface height. False means failure or that no polygon was left; `mesh` may already be set
  // then and must not be used.
  bool buildPolygons(const rcConfig& cfg, rcCompactHeightfield& chf, RecastPtr<rcPolyMesh>& mesh,
                     RecastPtr<rcPolyMeshDetail>& detail) {
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx_, chf, cfg.maxSimplificationError, cfg.maxEdgeLen,
                                      *contours, RC_CONTOUR_TESS_WALL_EDGES)) {
      return false;
    }
    // Nothing is left to trace when filtering and erosion removed all the ground.
    if (contours->nconts == 0) return false;
    mesh.reset(rcAllocPolyMesh());
    if (!mesh || !rcBuildPolyMesh(&ctx_, *contours, cfg.maxVertsPerPoly, *mesh)) return false;
    if (mesh->npolys == 0) return false;
    detail.reset(rcAllocPolyMeshDetail());
    return detail && rcBuildPolyMeshDetail(&ctx_, *mesh, chf, cfg.detailSampleDist,
                                           cfg.detailSampleMaxError, *detail);
  }

  std::vector<unsigned char> createTile(const rcConfig& cfg, rcPolyMesh& mesh,
                                        const rcPolyMeshDetail& detail, int tileX, int tileZ) {
    // Shifts the areas back before Detour reads the arrays. Area 3 travelled as 4, returns to 3
    // here and gets flag 1 << 3 = 8.
    for (int i = 0; i < mesh.npolys; ++i) {
      const std::uint8_t area = areaFromRecast(mesh.areas[i]);
      mesh.areas[i] = area;
      mesh.flags[i] = polyFlagsForArea(area);
    }
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // These three are in world units, unlike the voxel counts of the same names in cfg.
    params.walkableHeight = settings_.agentHeight;
    params.walkableRadius = settings_.agentRadius;
    params.walkableClimb = settings_.agentMaxClimb;
    params.tileX = tileX;
    // Detour names the second grid axis y; here it runs along world z.
    params.tileY = tileZ;
    params.tileLayer = 0;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
      logWarning("nav: [bake] tile " + std::to_string(tileX) + "," + std::to_string(tileZ) +
                 " could not be written (too many vertices?)");
      return {};
    }
    // Detour allocated the buffer, so it has to go back through dtFree; the copy lets the blob
    // live in an ordinary vector.
    std::vector<unsigned char> blob(data, data + size);
    dtFree(data);
    return blob;
  }

  const NavBakeSettings& settings_;
  const Geometry& geometry_;
  const TileGrid& grid_;
  const TileInputs& inputs_;
  BuildContext ctx_;
  std::vector<int> tris_;
  std::vector<unsigned char> areas_;
};

// Rounds up so that the grid covers the whole extent: 25 units with tiles 10 wide need 3 tiles.
TileGrid makeGrid(const Geometry& geometry, const NavBakeSettings& s) {
  TileGrid grid;
  grid.origin = geometry.min;
  grid.tileWidth = static_cast<float>(s.tileCells) * s.cellSize;
  const glm::vec3 extent = geometry.max - geometry.min;
  grid.tilesX = std::max(1, static_cast<int>(std::ceil(extent.x / grid.tileWidth)));
  grid.tilesZ = std::max(1, static_cast<int>(std::ceil(extent.z / grid.tileWidth)));
  return grid;
}

// Shares the tiles among threads through one counter. Since a tile's result goes into its own
// slot, the order of the blobs doesn't depend on which thread finishes first.
std::vector<std::vector<unsigned char>> bakeTilesInParallel(const NavInput& input,
                                                            const Geometry& geometry,
                                                            const TileGrid& grid) {
  // Must equal borderSize * cs in tileConfig. If it were smaller, triangles would be missing from
  // a tile's border cells and neighbouring edges could stop matching.
  const float border = (std::ceil(input.settings.agentRadius / input.settings.cellSize) + 3.0f) *
                       input.settings.cellSize;
  const TileInputs inputs = bucketByTile(geometry, grid, border);
  std::vector<std::vector<unsigned char>> blobs(grid.count());
  std::atomic<int> next{0};
  auto work = [&] {
    TileBaker baker(input, geometry, grid, inputs);
    // The atomic increment hands each index to a single thread, and quick tiles simply lead to the
    // next one.
    for (int tile = next++; tile < grid.count(); tile = next++) {
      blobs[tile] = baker.bake(tile % grid.tilesX, tile / grid.tilesX);
    }
  };
  unsigned threads =
      input.settings.threads != 0 ? input.settings.threads : std::thread::hardware_concurrency();
  // hardware_concurrency may return 0, which becomes 1 here; threads beyond the number of tiles
  // would have no work.
  threads = std::clamp(threads, 1u, static_cast<unsigned>(grid.count()));
  std::vector<std::jthread> workers;
  // Counting starts at 1 because the calling thread works as well.
  for (unsigned i = 1; i < threads; ++i) workers.emplace_back(work);
  work();
  // The workers write into `blobs`, so they must have ended before it is returned.
  workers.clear();  // joins
  return blobs;
}

}  // namespace

// Returns nothing when no triangle is walkable or the grid has too many tiles. A tile that fails
// on its own is left out and the rest of the mesh is still returned.
std::optional<NavMeshData> bakeNavMesh(const NavInput& input) {
  const auto start = std::chrono::steady_clock::now();
  const Geometry geometry = gatherGeometry(input);
  if (!geometry.hasWalkable) {
    logError("nav: [bake] no walkable triangle in the input");
    return std::nullopt;
  }
  const TileGrid grid = makeGrid(geometry, input.settings);
  const int tileBits = intLog2(static_cast<unsigned>(grid.count()));
  // Tile and polygon indices share 22 bits. Keeping at least 8 for polygons allows up to 16384
  // tiles of 256 polygons each.
  if (tileBits > kRefIndexBits - 8) {
    logError("nav: [bake] " + std::to_string(grid.count()) +
             " tiles are too many for polygon references; raise tileCells");
    return std::nullopt;
  }
  NavMeshData data;
  data.params.orig[0] = grid.origin.x;
  data.params.orig[1] = grid.origin.y;
  data.params.orig[2] = grid.origin.z;
  data.params.tileWidth = data.params.tileHeight = grid.tileWidth;
  data.params.maxTiles = 1 << tileBits;
  // Bits not needed for tiles go to polygons: 100 tiles take 7 bits, so maxTiles is 128 and 15
  // bits remain for 32768 polygons per tile.
  data.params.maxPolys = 1 << (kRefIndexBits - tileBits);

  int polygons = 0;
  for (const std::vector<unsigned char>& blob : bakeTilesInParallel(input, geometry, grid)) {
    if (blob.empty()) continue;
    // A Detour tile blob begins with its header, so the polygon count can be read without adding
    // the tile to a mesh.
    const auto* header = reinterpret_cast<const dtMeshHeader*>(blob.data());
    if (header->polyCount > data.params.maxPolys) {
      logWarning("nav: [bake] a tile has more polygons than references allow, dropped");
      continue;
    }
    polygons += header->polyCount;
    data.appendTile(blob.data(), blob.size());
  }
  const auto ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
  logInfo("nav: baked " + std::to_string(data.tiles.size()) + " tiles, " +
          std::to_string(polygons) + " polygons in " + std::to_string(ms.count()) + " ms");
  return data;
}

}  // namespace eng
