#pragma once
// What the navigation mesh is baked from: triangle pieces marked by content, each walkable with
// an area id (sidewalk, road, park, ... as content chooses) or an obstacle (buildings), plus the
// agent and voxel settings of the bake. Coordinates: X right, Y up, Z forward, engine units.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace eng {

inline constexpr int kNavAreaCount = 32;  // area ids 0..31; bit i of an area mask allows area i
inline constexpr std::uint32_t kNavAllAreas = 0xFFFFFFFFu;

struct NavPiece {
  std::vector<glm::vec3> positions;
  std::vector<std::uint32_t> indices;  // three per triangle; either winding is accepted
  std::uint8_t area = 0;               // 0..31, ignored for obstacles
  // An obstacle blocks the convex hull of its footprint (X/Z) over its height range: give a
  // concave building as several convex pieces. Walkable pieces should not overlap on the same
  // surface; where they do, the larger area id wins.
  bool walkable = true;
};

// Bake settings. The defaults suit the city's pedestrians and soldiers:
// - cellSize 0.4: sidewalks are 3-4 units wide, so 0.4 keeps kerbs and gaps between buildings
//   crisp while a 1.5 km city stays at ~17 M cells (4.4 s of work: 0.4 s on 15 threads).
// - cellHeight 0.2: half of maxClimb's resolution is enough for flat streets and kerbs.
// - agentRadius 0.6 (2 cells), height 2, maxClimb 0.6 (kerbs and low steps), maxSlope 45.
// - tileCells 128: 51.2-unit tiles; a 1.5 km city is 30 x 30 tiles, baked in parallel.
struct NavBakeSettings {
  float cellSize = 0.4f;
  float cellHeight = 0.2f;
  float agentRadius = 0.6f;
  float agentHeight = 2.0f;
  float agentMaxClimb = 0.6f;
  float agentMaxSlope = 45.0f;  // degrees
  int tileCells = 128;
  float maxEdgeLength = 12.0f;          // world units; long polygon edges are split
  float maxSimplificationError = 1.3f;  // cells
  int minRegionCells = 8;               // side of the smallest kept island, in cells
  int mergeRegionCells = 20;
  float detailSampleDistance = 6.0f;  // in cells; 0 disables the height detail
  float detailSampleMaxError = 1.0f;  // in cell heights
  unsigned threads = 0;               // 0: std::thread::hardware_concurrency()
};

struct NavInput {
  std::vector<NavPiece> pieces;
  NavBakeSettings settings;
};

// Stable 64-bit hash of the geometry, the settings and the bake format version; keys the cache.
std::uint64_t hashNavInput(const NavInput& input);

// A fast non-cryptographic 64-bit hash of bytes (cache keys and payload checksums).
std::uint64_t hashBytes(const void* data, std::size_t size, std::uint64_t seed = 0);

}  // namespace eng
