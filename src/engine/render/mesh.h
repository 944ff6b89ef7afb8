#pragma once
// CPU-side meshes: what content builds (low-poly procedural shapes with vertex colours) and what
// the renderer uploads on first use. A mesh is immutable once shared; edit by building a new one.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/upload_serial.h"

namespace eng {

using Rgba8 = glm::u8vec4;

struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  glm::vec3 centre() const { return (min + max) * 0.5f; }
  float radius() const { return glm::length(max - min) * 0.5f; }
  // A corner by the bits of `i`: x, y, z each at the minimum (0) or the maximum (1).
  glm::vec3 corner(int i) const {
    return {(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
  }
};

// The bounds of the vertices of indices[first, first + count); empty (min above max) for none.
Bounds boundsOf(const std::vector<glm::vec3>& positions, const std::vector<std::uint32_t>& indices,
                std::size_t first, std::size_t count);

// Triangles standing on the outside of one face of a mesh's solid body, such as the windows on
// a wall. When the sun shines on that face from behind, the body stands between them and the
// sun, so a shadow map can do without them (wall_details.h).
struct WallDetails {
  std::uint32_t first = 0, count = 0;  // into the index list
  glm::vec3 outward{0.0f};             // the face's normal, in the mesh's space
  // The least cosine between `outward` and the way the light travels for the body to hide them
  // all: how far they stand out from the face over how far they keep from its edges.
  float leastSlant = 1.0f;
};

struct Mesh {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;      // one per position
  std::vector<Rgba8> colors;           // one per position
  std::vector<glm::vec2> uvs;          // empty, or one per position
  std::vector<std::uint32_t> indices;  // triangles
  Bounds bounds;                       // filled by finish()
  // A cheaper stand-in for where the mesh is small on screen (which may have its own): drawn
  // instead by perspective views farther than `lodDistance` from it, and by orthographic views
  // that show it no bigger. The distance holds for a 60 degree view 720 pixels tall; narrower or
  // taller views reach it farther out.
  std::shared_ptr<const Mesh> lod;
  float lodDistance = 0.0f;
  // A box wholly inside the mesh's closed, opaque surface, in its space: a perspective view
  // leaves out whatever stands wholly behind it (occlusion.h).
  std::optional<Bounds> occluder;
  std::vector<WallDetails> wallDetails;  // in the order of their triangles

  std::size_t vertexCount() const { return positions.size(); }
  // A vertex's attributes, or what a mesh without them draws with: up, white, the uv origin.
  glm::vec3 normalAt(std::size_t i) const {
    return i < normals.size() ? normals[i] : glm::vec3(0, 1, 0);
  }
  Rgba8 colorAt(std::size_t i) const { return i < colors.size() ? colors[i] : Rgba8(255); }
  glm::vec2 uvAt(std::size_t i) const { return i < uvs.size() ? uvs[i] : glm::vec2(0); }
  std::size_t triangleCount() const { return indices.size() / 3; }
  // Computes the bounds; call once the arrays are filled.
  void finish();
  // Unique per mesh object for the life of the process; the renderer's upload cache keys on it.
  std::uint64_t serial() const { return serial_.value(); }

 private:
  UploadSerial serial_;
};

// What draw items hold. Shared so a headless run can keep meshes with no GL context around.
using MeshRef = std::shared_ptr<const Mesh>;

Rgba8 toRgba8(const glm::vec4& color);

// `mesh` with `lod` as its stand-in beyond `distance` (see Mesh::lod).
MeshRef withLod(const MeshRef& mesh, MeshRef lod, float distance);
// The mesh or the stand-in a view draws at `distance` (in the units of Mesh::lodDistance).
const MeshRef& meshForDistance(const MeshRef& mesh, float distance);

}  // namespace eng
