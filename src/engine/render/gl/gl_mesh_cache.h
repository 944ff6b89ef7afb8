#pragma once
// GPU copies of meshes, uploaded on first draw into one shared vertex and index buffer so every
// mesh can be drawn from one vertex array (and, where the driver allows, one multi-draw). Meshes
// whose last owner let go are dropped, and the buffers are compacted when half of them is waste.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/render/mesh.h"
#include "engine/render/mesh_runs.h"

namespace eng::gl {

struct PackedVertex;

struct MeshRange {
  GLuint firstIndex = 0;
  GLuint indexCount = 0;
  GLint baseVertex = 0;
};

// The whole mesh, or the faces a camera looking straight down can see (see top_down.h), which
// share the mesh's vertices.
enum class MeshPart { Whole, SeenFromAbove };

// The vertices a mesh is drawn from: each face's own corners, or the corners faces share
// (shared_corners.h), for the untextured draws, which need no uv of their own per face.
enum class MeshCorners { PerFace, Shared };

// Per-instance attributes: the rows of the affine world matrix, a colour, and the emissive
// amount with the inverse squared axis scales (for normals, so the vertex shader needs no
// matrix inverse). Small on purpose: software rasterisers fetch it again for every vertex.
struct InstanceData {
  float rows[12];
  float color[4];
  float params[4];
  float fade[4];  // the share of pixels a screen-door fade leaves out; the rest unused
};
inline constexpr int kInstanceAttributes = 6;

class MeshCache {
 public:
  MeshCache();
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  // The mesh's range, uploading it first when needed. An empty mesh gives an empty range.
  MeshRange range(const MeshRef& mesh, MeshPart part = MeshPart::Whole,
                  MeshCorners corners = MeshCorners::PerFace);
  // A big mesh's runs of triangles (mesh_runs.h) for the part, counted from its range's first
  // index (the same for both kinds of corners); none for a mesh drawn whole. After range() for
  // the mesh.
  const std::vector<IndexRun>& runs(const Mesh* mesh, MeshPart part) const;
  // Drops meshes nobody holds any more; compacts when worthwhile. Once per frame.
  void collect();

  // The vertex array with mesh attributes and instance attributes read from `instances`
  // starting at instance `firstInstance`.
  void bind(GLuint instanceBuffer, GLuint firstInstance);
  std::size_t meshCount() const { return entries_.size(); }
  std::size_t vertexBytes() const { return vertexUsed_ * kVertexSize; }

  static constexpr std::size_t kVertexSize = 36;

 private:
  // One set of vertices with the whole index list and the faces seen from above.
  struct Ranges {
    MeshRange whole, seenFromAbove;
    bool uploaded = false;
  };
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    std::uint64_t serial = 0;
    Ranges perFace, shared;
    std::vector<IndexRun> runs, runsFromAbove;
    std::size_t vertexCount = 0;  // of both sets
    // The faces in the order they upload, worked out once for both sets and for compaction:
    // a big mesh's in its runs' order (else the mesh's own), and those seen from above.
    bool ordered = false, inRuns = false;
    std::vector<std::uint32_t> runOrder, fromAbove;
  };
  // Fills the entry's face orders and runs on its first upload.
  static void orderFaces(const Mesh& mesh, Entry& entry);
  void reserve(std::size_t vertices, std::size_t indices);
  // Uploads the mesh's vertices (or its shared corners) with both index lists.
  void upload(const Mesh& mesh, MeshCorners corners, Entry& entry);
  // Appends vertices and the two index lists to the buffers.
  Ranges append(const std::vector<PackedVertex>& vertices, const std::vector<std::uint32_t>& whole,
                const std::vector<std::uint32_t>& fromAbove);
  void compact();

  GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  std::size_t vertexCapacity_ = 0, indexCapacity_ = 0;
  std::size_t vertexUsed_ = 0, indexUsed_ = 0;
  std::size_t vertexLive_ = 0;
  GLuint boundInstances_ = 0, boundFirst_ = ~0u;
  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace eng::gl
