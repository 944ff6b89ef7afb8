/*
 * Owns a Detour mesh together with the tile bytes it reads, and answers position, path and ray
 * queries on it. Baked and cached data both pass through fromData, which hands out either a
 * complete mesh or an empty one. The point, path and ray queries begin in nearestPoint, which
 * projects onto the mesh and also rejects an empty mesh, so the code after it can use query_
 * unchecked. The bytes, the mesh and the query depend on each other in that order, which fixes how
 * they are built and released.
 */
#include "engine/nav/nav_mesh.h"

#include <cfloat>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/nav/detour_vec.h"
#include "engine/nav/nav_areas.h"
#include "engine/nav/nav_bake.h"

namespace eng {
namespace {

// Size of the search node pool. A path search that uses it up ends with the best partial path
// found so far.
constexpr int kQueryNodes = 8192;
// A route through more polygons is cut to its first 2048, so findPath reports it as incomplete.
constexpr int kMaxPathPolygons = 2048;

// Nearest point over every polygon the box touches whose area is in the mask. The area is
// checked here rather than through the filter's flags, which hold only 16 bits.
class NearestInMask : public dtPolyQuery {
 public:
  NearestInMask(const dtNavMeshQuery& query, const float* center, std::uint32_t mask)
      : query_(query), center_(center), mask_(mask) {}

  void process(const dtMeshTile*, dtPoly** polys, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      const dtPoly& poly = *polys[i];
      if (poly.getType() != DT_POLYTYPE_GROUND || !areaInMask(poly.getArea(), mask_)) continue;
      float closest[3];
      if (dtStatusFailed(query_.closestPointOnPoly(refs[i], center_, closest, nullptr))) continue;
      const float distance = glm::distance(toVec(closest), toVec(center_));
      // Strictly nearer, so on equal distances the polygon visited first stays. Detour may call
      // process several times for one query, which is why the best result lives in members.
      if (distance < bestDistance_) {
        bestDistance_ = distance;
        best_ = {toVec(closest), refs[i], poly.getArea()};
      }
    }
  }

  float bestDistance() const { return bestDistance_; }
  const NavPoint& best() const { return best_; }

 private:
  const dtNavMeshQuery& query_;
  // Borrowed, so the caller's array must outlive the query.
  const float* center_;
  std::uint32_t mask_;
  float bestDistance_ = FLT_MAX;
  NavPoint best_;
};

dtQueryFilter filterFor(std::uint32_t mask) {
  dtQueryFilter filter;
  configureFilter(filter, mask);
  return filter;
}

float pathLength(const std::vector<glm::vec3>& corners) {
  float length = 0.0f;
  for (std::size_t i = 1; i < corners.size(); ++i)
    length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

}  // namespace

void NavMesh::MeshDeleter::operator()(dtNavMesh* mesh) const {
  dtFreeNavMesh(mesh);
}
void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* query) const {
  dtFreeNavMeshQuery(query);
}

// The query holds the dtNavMesh by address, and that object only changes owner here, so the query
// keeps working after the move. The source is a plain enum that a move would leave behind, hence
// the reset by hand.
NavMesh::NavMesh(NavMesh&& other) noexcept
    : data_(std::move(other.data_)),
      mesh_(std::move(other.mesh_)),
      query_(std::move(other.query_)),
      source_(other.source_) {
  other.source_ = Source::None;
}

NavMesh& NavMesh::operator=(NavMesh&& other) noexcept {
  if (this != &other) {
    // The old query and mesh must go before data_ is replaced, or they would for a moment refer to
    // bytes already freed.
    release();
    data_ = std::move(other.data_);
    mesh_ = std::move(other.mesh_);
    query_ = std::move(other.query_);
    source_ = other.source_;
    other.source_ = Source::None;
  }
  return *this;
}

NavMesh::~NavMesh() {
  release();
}

// Users go before what they use: the query points to the mesh, and the mesh points into the bytes.
void NavMesh::release() {
  query_.reset();
  mesh_.reset();
  data_ = {};
  source_ = Source::None;
}

NavMesh NavMesh::bake(const NavInput& input) {
  std::optional<NavMeshData> data = bakeNavMesh(input);
  return data ? fromData(std::move(*data), Source::Baked) : NavMesh{};
}

NavMesh NavMesh::loadOrBake(const NavInput& input, const std::filesystem::path& cacheDir) {
  const std::uint64_t hash = hashNavInput(input);
  const std::filesystem::path file = navCacheFile(cacheDir, hash);
  NavCacheRead read = readNavCache(file, hash);
  if (read.status == NavCacheStatus::Loaded) {
    NavMesh mesh = fromData(std::move(*read.data), Source::Cache);
    if (mesh.valid()) {
      logInfo("nav: loaded navigation mesh from cache " + file.string());
      return mesh;
    }
    // The file passed its own checks but Detour did not accept it. Marking it damaged gives the
    // warning below, and the new bake then overwrites it under the same name. A status that is
    // neither Loaded nor Damaged leads to a bake without a warning.
    read.status = NavCacheStatus::Damaged;
    read.problem = "Detour refused its tiles";
  }
  if (read.status == NavCacheStatus::Damaged) {
    logWarning("nav: [cache] " + file.string() + " is damaged (" + read.problem +
               "), baking again");
  }
  std::optional<NavMeshData> data = bakeNavMesh(input);
  if (!data) return {};
  // This has to come before fromData, which takes the buffer and lets Detour write its polygon
  // links into it.
  writeNavCache(file, hash, *data);
  return fromData(std::move(*data), Source::Baked);
}

NavMesh NavMesh::fromData(NavMeshData data, Source source) {
  NavMesh result;
  result.data_ = std::move(data);
  result.mesh_.reset(dtAllocNavMesh());
  if (!result.mesh_ || dtStatusFailed(result.mesh_->init(&result.data_.params))) {
    logError("nav: [mesh] Detour refused the mesh parameters");
    return {};
  }
  for (const NavTileSpan& tile : result.data_.tiles) {
    // Flags of 0 leave the bytes in our ownership, so Detour does not free them when the mesh
    // goes. The data must already sit in result at this point, because the tile keeps pointers
    // into it.
    const dtStatus status = result.mesh_->addTile(result.data_.bytes.data() + tile.offset,
                                                  static_cast<int>(tile.size), 0, 0, nullptr);
    if (dtStatusFailed(status)) {
      logError("nav: [mesh] Detour refused a tile");
      return {};
    }
  }
  result.query_.reset(dtAllocNavMeshQuery());
  if (!result.query_ || dtStatusFailed(result.query_->init(result.mesh_.get(), kQueryNodes))) {
    logError("nav: [mesh] could not set up queries");
    return {};
  }
  result.source_ = source;
  return result;
}

// Reads the tile header at the very start of the bytes, so a tile must begin at offset 0. Without
// a mesh or tiles the answer is 0.
float NavMesh::agentRadius() const {
  if (!mesh_ || data_.tiles.empty()) return 0.0f;
  return reinterpret_cast<const dtMeshHeader*>(data_.bytes.data())->walkableRadius;
}

float NavMesh::agentHeight() const {
  if (!mesh_ || data_.tiles.empty()) return 0.0f;
  return reinterpret_cast<const dtMeshHeader*>(data_.bytes.data())->walkableHeight;
}

std::optional<glm::vec3> NavMesh::samplePosition(glm::vec3 point, float searchRadius,
                                                 std::uint32_t areaMask) const {
  const std::optional<NavPoint> nearest = nearestPoint(point, searchRadius, areaMask);
  if (!nearest) return std::nullopt;
  return nearest->position;
}

std::optional<NavPoint> NavMesh::nearestPoint(glm::vec3 point, float searchRadius,
                                              std::uint32_t areaMask) const {
  // Written as a negated comparison so that a NaN radius is rejected along with negative ones.
  if (!query_ || !(searchRadius >= 0.0f) || areaMask == 0) return std::nullopt;
  const float center[3] = {point.x, point.y, point.z};
  const float halfExtents[3] = {searchRadius, searchRadius, searchRadius};
  NearestInMask nearest(*query_, center, areaMask);
  const dtQueryFilter anyArea = filterFor(kNavAllAreas);
  query_->queryPolygons(center, halfExtents, &anyArea, &nearest);
  // The box reaches further than the radius at its corners. With radius 2, a point 1.9 away on
  // both X and Z lies inside the box but is about 2.69 away, so it is dropped here. When nothing
  // matched, the distance is still FLT_MAX.
  if (nearest.bestDistance() > searchRadius) return std::nullopt;
  return nearest.best();
}

std::optional<NavPath> NavMesh::findPath(glm::vec3 from, glm::vec3 to, std::uint32_t areaMask,
                                         float searchRadius) const {
  const std::optional<NavPoint> start = nearestPoint(from, searchRadius, areaMask);
  const std::optional<NavPoint> end = nearestPoint(to, searchRadius, areaMask);
  if (!start || !end) return std::nullopt;
  const dtQueryFilter filter = filterFor(areaMask);
  std::vector<dtPolyRef> polys(kMaxPathPolygons);
  int count = 0;
  const float* startPos = &start->position.x;
  float endPos[3] = {end->position.x, end->position.y, end->position.z};
  query_->findPath(start->polygon, end->polygon, startPos, endPos, &filter, polys.data(), &count,
                   kMaxPathPolygons);
  // The count starts at 0, so a search that fails outright ends here too.
  if (count == 0) return std::nullopt;
  NavPath path;
  path.complete = polys[count - 1] == end->polygon;
  // The search stopped short, so the end is pulled onto the last polygon reached. Otherwise the
  // straight path would aim at a point outside its corridor.
  if (!path.complete) query_->closestPointOnPoly(polys[count - 1], endPos, endPos, nullptr);
  // The path can turn at most once at each edge shared by two polygons, plus start and end. Three
  // polygons share 2 edges, giving up to 4 corners, and the buffer has room for 5.
  std::vector<float> corners(static_cast<std::size_t>(count + 2) * 3);
  int cornerCount = 0;
  query_->findStraightPath(startPos, endPos, polys.data(), count, corners.data(), nullptr, nullptr,
                           &cornerCount, count + 2);
  for (int i = 0; i < cornerCount; ++i)
    path.corners.push_back(toVec(&corners[static_cast<std::size_t>(i) * 3]));
  path.length = pathLength(path.corners);
  return path;
}

NavRayHit NavMesh::raycast(glm::vec3 from, glm::vec3 to, std::uint32_t areaMask) const {
  // Failures return this value: a ray without a start on the mesh counts as blocked where it
  // began.
  NavRayHit result{true, from};
  const std::optional<NavPoint> start = nearestPoint(from, 2.0f, areaMask);
  if (!start) return result;
  const dtQueryFilter filter = filterFor(areaMask);
  dtRaycastHit hit{};
  const float end[3] = {to.x, to.y, to.z};
  if (dtStatusFailed(query_->raycast(start->polygon, &start->position.x, end, &filter, 0, &hit))) {
    return result;
  }
  // Detour reports FLT_MAX when the ray reaches its end. The point returned is then the caller's
  // own, not projected to the mesh.
  if (hit.t == FLT_MAX) return {false, to};
  // The fraction runs from the projected start, not from the caller's point: from X 0 to X 10 with
  // t 0.3 the hit is at X 3. Its height comes from the segment, so it can differ from the surface.
  result.point = start->position + (to - start->position) * hit.t;
  return result;
}

std::vector<NavDebugTriangle> NavMesh::debugTriangles() const {
  std::vector<NavDebugTriangle> triangles;
  if (!mesh_) return triangles;
  const dtNavMesh& mesh = *mesh_;
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh.getTile(t);
    // getMaxTiles counts slots, and an unused slot has no header.
    if (tile == nullptr || tile->header == nullptr) continue;
    for (int p = 0; p < tile->header->polyCount; ++p) {
      const dtPoly& poly = tile->polys[p];
      if (poly.getType() != DT_POLYTYPE_GROUND) continue;
      const dtPolyDetail& detail = tile->detailMeshes[p];
      // Detail triangles number the polygon's own corners first and the extra height vertices
      // after them. With 5 corners, index 2 is a corner and index 7 is detail vertex vertBase + 2.
      auto vertex = [&](unsigned char index) {
        if (index < poly.vertCount) return toVec(&tile->verts[std::size_t{poly.verts[index]} * 3]);
        return toVec(&tile->detailVerts[std::size_t{detail.vertBase + index - poly.vertCount} * 3]);
      };
      for (int i = 0; i < detail.triCount; ++i) {
        // Each triangle takes four bytes: three vertex indices and one of edge flags, which is not
        // needed here.
        const unsigned char* tri = &tile->detailTris[std::size_t{detail.triBase + i} * 4];
        triangles.push_back({vertex(tri[0]), vertex(tri[1]), vertex(tri[2]), poly.getArea()});
      }
    }
  }
  return triangles;
}

}  // namespace eng
