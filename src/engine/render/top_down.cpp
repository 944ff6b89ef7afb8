#include "engine/render/top_down.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace eng {
namespace {

// A face turned up, seen from above: its corners on the ground plane (x, z) and its plane, to
// tell its height anywhere.
struct TopFace {
  std::uint32_t index[3];
  glm::vec2 corner[3];
  glm::vec2 min, max;
  glm::vec3 normal;  // y > 0
  float offset;      // the plane: dot(normal, p) = offset

  float heightAt(glm::vec2 at) const {
    return (offset - normal.x * at.x - normal.z * at.y) / normal.y;
  }
};

using Polygon = std::vector<glm::vec2>;  // convex, on the ground plane

// How much higher a face must be over all of another to hide it: well above what the depth
// buffer tells apart, so drawing order never decides between them.
constexpr float kAboveBy = 1e-3f;
// Pieces thinner than this (mesh units) are the slivers left along shared edges by rounding;
// no pixel centre falls in them.
constexpr float kSliverWidth = 1e-4f;
// The comparison is quadratic in the faces turned up: meshes with more are left whole (big flat
// ones such as the ground hide nothing under themselves anyway).
constexpr std::size_t kMostFacesCompared = 1024;
// A face cut into more pieces than this is kept.
constexpr std::size_t kMostPieces = 48;

float cross2(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}

float area(const Polygon& p) {
  float twice = 0.0f;
  for (std::size_t i = 0; i < p.size(); ++i) twice += cross2(p[i], p[(i + 1) % p.size()]);
  return std::abs(twice) * 0.5f;
}

bool sliver(const Polygon& p) {
  if (p.size() < 3) return true;
  float perimeter = 0.0f;
  for (std::size_t i = 0; i < p.size(); ++i)
    perimeter += glm::distance(p[i], p[(i + 1) % p.size()]);
  return area(p) <= kSliverWidth * perimeter;
}

// The part of `p` on the side of the line through `a` and `b` where `sign` * cross > 0.
Polygon clip(const Polygon& p, glm::vec2 a, glm::vec2 b, float sign) {
  Polygon kept;
  const auto side = [&](glm::vec2 q) { return sign * cross2(b - a, q - a); };
  for (std::size_t i = 0; i < p.size(); ++i) {
    const glm::vec2 from = p[i], to = p[(i + 1) % p.size()];
    const float sFrom = side(from), sTo = side(to);
    if (sFrom >= 0.0f) kept.push_back(from);
    if ((sFrom < 0.0f) != (sTo < 0.0f))
      kept.push_back(from + (to - from) * (sFrom / (sFrom - sTo)));
  }
  return kept;
}

// Whether two triangles overlap with more than a sliver of area.
bool trianglesOverlap(const glm::vec2 (&a)[3], const glm::vec2 (&b)[3]) {
  const float turn = cross2(a[1] - a[0], a[2] - a[0]);
  if (turn == 0.0f) return false;
  const float inward = turn > 0.0f ? 1.0f : -1.0f;
  Polygon common{b[0], b[1], b[2]};
  for (int e = 0; e < 3 && !common.empty(); ++e) {
    common = clip(common, a[e], a[(e + 1) % 3], inward);
  }
  return !sliver(common);
}

bool boxesOverlap(glm::vec2 minA, glm::vec2 maxA, glm::vec2 minB, glm::vec2 maxB) {
  return minA.x < maxB.x && minB.x < maxA.x && minA.y < maxB.y && minB.y < maxA.y;
}

// Replaces `piece` by its parts outside `cover` when `cover` lies above `face` wherever they
// overlap. False when it does not lie above them all (the piece stays as it is).
bool cutAway(const TopFace& face, const TopFace& cover, const Polygon& piece,
             std::vector<Polygon>& outside) {
  // Inside the cover is the side its corners turn toward.
  const float turn = cross2(cover.corner[1] - cover.corner[0], cover.corner[2] - cover.corner[0]);
  const float inward = turn > 0.0f ? 1.0f : -1.0f;
  std::vector<Polygon> parts;
  Polygon rest = piece;
  for (int e = 0; e < 3 && !rest.empty(); ++e) {
    const glm::vec2 a = cover.corner[e], b = cover.corner[(e + 1) % 3];
    Polygon out = clip(rest, a, b, -inward);
    if (!sliver(out)) parts.push_back(std::move(out));
    rest = clip(rest, a, b, inward);
  }
  if (sliver(rest)) return false;  // they do not overlap
  for (const glm::vec2& at : rest) {
    if (cover.heightAt(at) < face.heightAt(at) + kAboveBy) return false;
  }
  outside.insert(outside.end(), parts.begin(), parts.end());
  return true;
}

bool overlapping(const TopFace& a, const TopFace& b) {
  return boxesOverlap(a.min, a.max, b.min, b.max);
}

// Whether the other faces turned up hide all of `face` from above.
bool hiddenFromAbove(const TopFace& face, const std::vector<TopFace>& faces) {
  std::vector<Polygon> pieces{{face.corner[0], face.corner[1], face.corner[2]}};
  for (const TopFace& cover : faces) {
    if (&cover == &face || !overlapping(face, cover)) continue;
    std::vector<Polygon> left;
    for (const Polygon& piece : pieces) {
      if (!cutAway(face, cover, piece, left)) left.push_back(piece);
    }
    pieces = std::move(left);
    if (pieces.empty()) return true;
    if (pieces.size() > kMostPieces) return false;
  }
  return false;
}

}  // namespace

std::vector<std::uint32_t> facesSeenFromAbove(const Mesh& mesh) {
  std::vector<TopFace> faces;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    if (a >= mesh.positions.size() || b >= mesh.positions.size() || c >= mesh.positions.size()) {
      continue;
    }
    const glm::vec3 pa = mesh.positions[a], pb = mesh.positions[b], pc = mesh.positions[c];
    const glm::vec3 normal = glm::cross(pb - pa, pc - pa);
    const float length = glm::length(normal);
    // A face tilted by less than a thousandth of a radian from the vertical shows no pixel; one
    // turned down is seen from behind.
    if (length <= 0.0f || normal.y <= 1e-3f * length) continue;
    TopFace face{{a, b, c},           {{pa.x, pa.z}, {pb.x, pb.z}, {pc.x, pc.z}}, {}, {}, normal,
                 glm::dot(normal, pa)};
    face.min = glm::min(face.corner[0], glm::min(face.corner[1], face.corner[2]));
    face.max = glm::max(face.corner[0], glm::max(face.corner[1], face.corner[2]));
    faces.push_back(face);
  }
  const bool compare = faces.size() <= kMostFacesCompared;
  std::vector<std::uint32_t> kept;
  kept.reserve(faces.size() * 3);
  for (const TopFace& face : faces) {
    if (compare && hiddenFromAbove(face, faces)) continue;
    kept.insert(kept.end(), {face.index[0], face.index[1], face.index[2]});
  }
  return kept;
}

namespace {

// Faces are grouped by cells this wide (mesh units), the cells in Morton order, so a run of
// consecutive faces covers a compact patch rather than a strip across the mesh.
constexpr float kPlaceCell = 16.0f;
// A cell that holds more faces than this is too crowded to compare them pairwise: the order is
// left as built.
constexpr std::size_t kMostFacesPerCell = 256;

std::uint64_t spreadBits(std::uint32_t v) {
  std::uint64_t x = v;
  x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
  x = (x | (x << 8)) & 0x00FF00FF00FF00FFull;
  x = (x | (x << 4)) & 0x0F0F0F0F0F0F0F0Full;
  x = (x | (x << 2)) & 0x3333333333333333ull;
  x = (x | (x << 1)) & 0x5555555555555555ull;
  return x;
}

// How near two faces of a perspective view must come for the depth buffer to maybe not tell
// them apart, so that the one drawn later wins (24 bits of depth as far as views reach).
constexpr float kNearerThan = 0.5f;

struct Placed {
  glm::vec2 corner[3];
  glm::vec2 min, max;
  float low, high;  // heights
  glm::vec3 at[3];
  glm::vec3 low3, high3;
  glm::vec3 normal;  // unit, or zero for a face with no area
};

// Whether every corner of `b` lies farther than kNearerThan on one side of the plane of `a`.
bool beyondPlane(const Placed& a, const Placed& b) {
  if (a.normal == glm::vec3(0.0f)) return false;
  const float offset = glm::dot(a.normal, a.at[0]);
  float nearest = INFINITY, farthest = -INFINITY;
  for (const glm::vec3& at : b.at) {
    const float d = glm::dot(a.normal, at) - offset;
    nearest = std::min(nearest, d);
    farthest = std::max(farthest, d);
  }
  return nearest > kNearerThan || farthest < -kNearerThan;
}

int dominantAxis(const glm::vec3& normal) {
  const glm::vec3 n = glm::abs(normal);
  return n.x >= n.y && n.x >= n.z ? 0 : (n.y >= n.z ? 1 : 2);
}

// Whether two faces overlap with positive area seen along `axis`.
bool overlapAlong(const Placed& a, const Placed& b, int axis) {
  const int u = axis == 0 ? 1 : 0, v = axis == 2 ? 1 : 2;
  const auto flat = [&](const glm::vec3& at) { return glm::vec2(at[u], at[v]); };
  const glm::vec2 flatA[3] = {flat(a.at[0]), flat(a.at[1]), flat(a.at[2])};
  const glm::vec2 flatB[3] = {flat(b.at[0]), flat(b.at[1]), flat(b.at[2])};
  return trianglesOverlap(flatA, flatB);
}

// Whether the order of two faces can show in some perspective view: they come close enough
// somewhere for the depth test to tie. Faces apart by more than kNearerThan (their bounds, or
// a plane between them) cannot; faces that meet at an angle (a kerb's side on the pavement)
// are kept in order; faces turned the same way that only share edges seen along their normal
// (neighbouring tiles of the ground) draw no pixel twice.
bool orderShowsInDepth(const Placed& a, const Placed& b) {
  for (int k = 0; k < 3; ++k) {
    if (a.low3[k] > b.high3[k] + kNearerThan || b.low3[k] > a.high3[k] + kNearerThan) return false;
  }
  if (beyondPlane(a, b) || beyondPlane(b, a)) return false;
  if (a.normal == glm::vec3(0.0f) || b.normal == glm::vec3(0.0f)) return false;  // draw nothing
  const int axis = dominantAxis(a.normal);
  if (axis != dominantAxis(b.normal)) return true;
  return overlapAlong(a, b, axis);
}

// Whether the order of two faces can show from above: they overlap there at heights the depth
// test cannot tell apart for sure, so the one drawn later wins.
bool orderShows(const Placed& a, const Placed& b) {
  if (!boxesOverlap(a.min, a.max, b.min, b.max)) return false;
  if (a.low > b.high + kAboveBy || b.low > a.high + kAboveBy) return false;
  return trianglesOverlap(a.corner, b.corner);
}

}  // namespace

std::vector<std::uint32_t> groupedByPlace(const Mesh& mesh, std::vector<std::uint32_t> faces,
                                          SeenFrom seen) {
  const std::size_t count = faces.size() / 3;
  if (count < 2 || faces.size() % 3 != 0) return faces;
  for (const std::uint32_t index : faces) {
    if (index >= mesh.positions.size()) return faces;
  }
  std::vector<Placed> placed(count);
  for (std::size_t f = 0; f < count; ++f) {
    Placed& p = placed[f];
    p.low = INFINITY;
    p.high = -INFINITY;
    for (int k = 0; k < 3; ++k) {
      const glm::vec3 at = mesh.positions[faces[f * 3 + static_cast<std::size_t>(k)]];
      p.corner[k] = {at.x, at.z};
      p.low = std::min(p.low, at.y);
      p.high = std::max(p.high, at.y);
    }
    p.min = glm::min(p.corner[0], glm::min(p.corner[1], p.corner[2]));
    p.max = glm::max(p.corner[0], glm::max(p.corner[1], p.corner[2]));
    for (int k = 0; k < 3; ++k)
      p.at[k] = mesh.positions[faces[f * 3 + static_cast<std::size_t>(k)]];
    p.low3 = glm::min(p.at[0], glm::min(p.at[1], p.at[2]));
    p.high3 = glm::max(p.at[0], glm::max(p.at[1], p.at[2]));
    const glm::vec3 normal = glm::cross(p.at[1] - p.at[0], p.at[2] - p.at[0]);
    const float length = glm::length(normal);
    p.normal = length > 0.0f ? normal / length : glm::vec3(0.0f);
  }
  // Faces near enough to tie in depth must meet in some cell.
  const float reach = seen == SeenFrom::Anywhere ? kNearerThan : 0.0f;
  const auto orderShowsSeen = [seen](const Placed& a, const Placed& b) {
    return seen == SeenFrom::Anywhere ? orderShowsInDepth(a, b) : orderShows(a, b);
  };
  const glm::vec2 origin(mesh.bounds.min.x, mesh.bounds.min.z);
  const auto cellOf = [&](glm::vec2 at) {
    return glm::uvec2(glm::max((at - origin) / kPlaceCell, glm::vec2(0.0f)));
  };
  std::vector<std::uint64_t> key(count);
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells;
  for (std::size_t f = 0; f < count; ++f) {
    const Placed& p = placed[f];
    const glm::uvec2 centre = cellOf((p.corner[0] + p.corner[1] + p.corner[2]) / 3.0f);
    key[f] = spreadBits(centre.x) | (spreadBits(centre.y) << 1);
    const glm::uvec2 lo = cellOf(p.min - reach), hi = cellOf(p.max + reach);
    for (std::uint32_t y = lo.y; y <= hi.y; ++y) {
      for (std::uint32_t x = lo.x; x <= hi.x; ++x) {
        std::vector<std::uint32_t>& cell = cells[spreadBits(x) | (spreadBits(y) << 1)];
        if (cell.size() >= kMostFacesPerCell) return faces;
        cell.push_back(static_cast<std::uint32_t>(f));
      }
    }
  }
  // Pairs whose order shows, earlier face first (cells list faces in their order).
  std::vector<std::pair<std::uint32_t, std::uint32_t>> ordered;
  for (const auto& [where, cell] : cells) {
    for (std::size_t i = 0; i < cell.size(); ++i) {
      for (std::size_t j = i + 1; j < cell.size(); ++j) {
        if (orderShowsSeen(placed[cell[i]], placed[cell[j]]))
          ordered.emplace_back(cell[i], cell[j]);
      }
    }
  }
  // A later face whose cell comes first joins the earlier face's cell, behind it.
  for (bool moved = true; moved;) {
    moved = false;
    for (const auto& [earlier, later] : ordered) {
      if (key[later] < key[earlier]) {
        key[later] = key[earlier];
        moved = true;
      }
    }
  }
  std::vector<std::uint32_t> order(count);
  for (std::size_t f = 0; f < count; ++f) order[f] = static_cast<std::uint32_t>(f);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return key[a] < key[b]; });
  std::vector<std::uint32_t> grouped;
  grouped.reserve(faces.size());
  for (const std::uint32_t f : order) {
    const std::size_t first = std::size_t{f} * 3;
    grouped.insert(grouped.end(), {faces[first], faces[first + 1], faces[first + 2]});
  }
  return grouped;
}

bool uprightInWorld(const glm::mat4& world) {
  const glm::vec3 x(world[0]), y(world[1]), z(world[2]);
  constexpr float kSlack = 1e-4f;
  const auto flat = [&](const glm::vec3& axis) {
    return std::abs(axis.y) <= kSlack * glm::length(axis);
  };
  const float ly = glm::length(y);
  const bool mirrored = glm::determinant(glm::mat3(world)) < 0.0f;
  return ly > 0.0f && y.y > 0.0f && std::abs(y.x) <= kSlack * ly && std::abs(y.z) <= kSlack * ly &&
         flat(x) && flat(z) && !mirrored;
}

}  // namespace eng
