#pragma once
// The district's flat parts: ground with its collider, roads with lane marks and crossings,
// raised sidewalks, and the navigation surfaces (sidewalk, road and park areas).

#include <cstdint>
#include <string>
#include <vector>

#include "content/city/district.h"

namespace eng {
class Transform;
}

namespace content {

// Navigation area ids.
inline constexpr std::uint8_t kAreaSidewalk = 1;
inline constexpr std::uint8_t kAreaRoad = 2;
inline constexpr std::uint8_t kAreaPark = 3;

inline constexpr float kSidewalkHeight = 0.15f;

void buildGround(eng::World& world, eng::Transform& root, const DistrictPlan& plan);
void buildRoads(eng::World& world, eng::Transform& root, const DistrictPlan& plan);
void buildSidewalks(eng::World& world, eng::Transform& root, const DistrictPlan& plan,
                    const std::vector<BlockRect>& blocks);

// Flat walkable rectangles of one area, gathered into one navigation surface.
class NavQuads {
 public:
  void add(eng::vec2 min, eng::vec2 max, float height);
  // An object under `root` carrying the surface; nothing when no rectangle was added.
  void build(eng::World& world, eng::Transform& root, std::string name, std::uint8_t area) const;

 private:
  std::vector<eng::vec3> positions_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace content
