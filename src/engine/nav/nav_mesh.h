#pragma once
// The navigation mesh: a tiled Detour mesh baked from content's geometry (or loaded from the
// disk cache), with the queries behaviours use. Area masks: bit i allows area i (mask 10 =
// areas 1 and 3). Queries share one scratch search state, so a mesh is used from one thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "DetourNavMesh.h"
#include "DetourNavMeshQuery.h"
#include "engine/nav/nav_cache.h"
#include "engine/nav/nav_input.h"
#include "engine/nav/nav_mesh_data.h"

namespace eng {

struct NavPoint {
  glm::vec3 position{0.0f};
  dtPolyRef polygon = 0;
  std::uint8_t area = 0;
};

struct NavPath {
  std::vector<glm::vec3> corners;  // from the start to the end, both on the mesh
  float length = 0.0f;
  bool complete = false;  // false: the destination is unreachable; the path ends nearest to it
};

struct NavRayHit {
  bool blocked = false;   // the segment leaves the mesh (or the mask's areas) before its end
  glm::vec3 point{0.0f};  // where it does, or the end when not blocked
};

struct NavDebugTriangle {
  glm::vec3 a{0.0f}, b{0.0f}, c{0.0f};
  std::uint8_t area = 0;
};

class NavMesh {
 public:
  enum class Source { None, Baked, Cache };

  NavMesh() = default;  // empty: every query finds nothing
  NavMesh(NavMesh&& other) noexcept;
  NavMesh& operator=(NavMesh&& other) noexcept;
  ~NavMesh();

  static NavMesh bake(const NavInput& input);
  // Loads the cache file of this input when it is intact; otherwise bakes and rewrites it.
  static NavMesh loadOrBake(const NavInput& input,
                            const std::filesystem::path& cacheDir = defaultNavCacheDir());
  // Empty when Detour refuses the data.
  static NavMesh fromData(NavMeshData data, Source source);

  bool valid() const { return mesh_ != nullptr; }
  Source source() const { return source_; }
  std::size_t tileCount() const { return data_.tiles.size(); }
  float agentRadius() const;
  float agentHeight() const;

  // The nearest point of the mesh within searchRadius (3D distance) on a polygon whose area is
  // in the mask.
  std::optional<glm::vec3> samplePosition(glm::vec3 point, float searchRadius,
                                          std::uint32_t areaMask = kNavAllAreas) const;
  std::optional<NavPoint> nearestPoint(glm::vec3 point, float searchRadius,
                                       std::uint32_t areaMask = kNavAllAreas) const;
  // Start and end are first projected to the mesh within searchRadius.
  std::optional<NavPath> findPath(glm::vec3 from, glm::vec3 to,
                                  std::uint32_t areaMask = kNavAllAreas,
                                  float searchRadius = 2.0f) const;
  NavRayHit raycast(glm::vec3 from, glm::vec3 to, std::uint32_t areaMask = kNavAllAreas) const;

  // The polygons as triangles (following the height detail) with their area, for debug drawing.
  std::vector<NavDebugTriangle> debugTriangles() const;

  // Engine-internal access for the crowd and for benchmarks.
  dtNavMesh* detour() const { return mesh_.get(); }
  dtNavMeshQuery* query() const { return query_.get(); }

 private:
  struct MeshDeleter {
    void operator()(dtNavMesh* mesh) const;
  };
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const;
  };

  void release();

  // Detour reads the tiles in place, so the bytes outlive the mesh.
  NavMeshData data_;
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
  Source source_ = Source::None;
};

}  // namespace eng
