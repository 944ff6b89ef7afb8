#pragma once
// Meshes are flat-shaded: every face has corners of its own, so that it keeps its normal and
// colour, and a box has 24 vertices for its 8 corners. A software rasteriser shades every vertex
// on the calling thread, so the untextured views draw meshes whose faces share their corners:
// the normal and colour are read flat from a triangle's last corner, and each triangle is turned
// (its corners rotated, which keeps its winding) so that its last corner carries its own face.
// The triangles stay the same and in the same order, so a range of them (a run of a big mesh,
// the faces seen from above) is the same range in both.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"

namespace eng {

class CornerSharing {
 public:
  explicit CornerSharing(const Mesh& mesh) : mesh_(mesh) {}

  // `indices` (triangles into the mesh's vertices) over the shared corners. Lists of the same
  // mesh share one set of corners: a later list's triangles seen before add none.
  std::vector<std::uint32_t> triangles(const std::vector<std::uint32_t>& indices);
  // What each shared corner takes: the position and uv of the mesh vertex `at`, the normal and
  // colour of the mesh vertex `face` (a corner of the face it ends).
  struct Source {
    std::uint32_t at, face;
  };
  const std::vector<Source>& sources() const { return sources_; }

 private:
  struct Copy {
    std::uint32_t corner;  // into sources_
    bool claimed;          // the last corner of some triangle: its normal and colour count
  };
  struct PositionHash {
    std::size_t operator()(const glm::vec3& p) const;
  };
  bool sameFace(std::uint32_t a, std::uint32_t b) const;
  std::uint32_t add(std::uint32_t vertex, std::uint32_t face, bool claimed);
  // A corner at `vertex`'s position, whatever its face.
  std::uint32_t anyCorner(std::uint32_t vertex);
  // A corner at `vertex`'s position that carries `face`'s normal and colour, if one is there
  // or unclaimed; the corner's index, or -1.
  std::int64_t cornerCarrying(std::uint32_t vertex, std::uint32_t face, bool claimFree);

  const Mesh& mesh_;
  std::vector<Source> sources_;
  std::unordered_map<glm::vec3, std::vector<Copy>, PositionHash> copies_;
};

}  // namespace eng
