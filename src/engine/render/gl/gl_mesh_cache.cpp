/*
 * Keeps many meshes in one vertex buffer and one index buffer and hands out the index ranges to
 * draw. range uploads a mesh when a corner layout is first asked for, and append writes it after
 * the used part, growing the buffers when needed. Space of dropped meshes is not refilled; collect
 * removes expired entries and has compact rewrite the buffers when too little is live. Fetch
 * ranges after collect, which may move meshes, and call bind after range, which may replace the
 * buffers the vertex array points at. All of it but runs needs the GL context current.
 */
#include "engine/render/gl/gl_mesh_cache.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/shared_corners.h"
#include "engine/render/top_down.h"

namespace eng::gl {

// The offsets 0, 12, 24 and 28 are repeated in bind, and the whole is 36 bytes. The assert below
// checks the size alone, so a change in field order must be made in bind as well.
struct PackedVertex {
  float position[3];
  float normal[3];
  std::uint8_t color[4];
  float uv[2];
};
static_assert(sizeof(PackedVertex) == MeshCache::kVertexSize);

namespace {

// The vertex with the position and uv of mesh vertex `at`, the normal and colour of `face`.
PackedVertex packedVertex(const Mesh& mesh, std::size_t at, std::size_t face) {
  PackedVertex v{};
  std::memcpy(v.position, &mesh.positions[at], sizeof v.position);
  const glm::vec3 n = mesh.normalAt(face);
  std::memcpy(v.normal, &n, sizeof v.normal);
  const Rgba8 c = mesh.colorAt(face);
  std::memcpy(v.color, &c, sizeof v.color);
  const glm::vec2 uv = mesh.uvAt(at);
  std::memcpy(v.uv, &uv, sizeof v.uv);
  return v;
}

// Grows a buffer to `newBytes`, keeping its first `usedBytes`.
GLuint grow(GLuint old, std::size_t usedBytes, std::size_t newBytes) {
  GLuint fresh = 0;
  glGenBuffers(1, &fresh);
  glBindBuffer(GL_COPY_WRITE_BUFFER, fresh);
  glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(newBytes), nullptr, GL_STATIC_DRAW);
  // The first call has no old buffer to copy. Later the copy is issued before the old buffer is
  // deleted, and the caller must store the new name.
  if (old && usedBytes > 0) {
    glBindBuffer(GL_COPY_READ_BUFFER, old);
    glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, 0,
                        static_cast<GLsizeiptr>(usedBytes));
  }
  if (old) glDeleteBuffers(1, &old);
  return fresh;
}

}  // namespace

MeshCache::MeshCache() {
  glGenVertexArrays(1, &vao_);
}

MeshCache::~MeshCache() {
  glDeleteVertexArrays(1, &vao_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

void MeshCache::reserve(std::size_t vertices, std::size_t indices) {
  if (vertexUsed_ + vertices > vertexCapacity_) {
    // At least doubling keeps regrowth rare: with 65536 vertices of room and 60000 used, adding
    // 10000 makes room for 131072. The first allocation is 65536 vertices.
    const std::size_t capacity =
        std::max({vertexCapacity_ * 2, vertexUsed_ + vertices, std::size_t{1} << 16});
    vertexBuffer_ = grow(vertexBuffer_, vertexUsed_ * kVertexSize, capacity * kVertexSize);
    vertexCapacity_ = capacity;
    boundInstances_ = 0;  // the vertex array points at the old buffer
  }
  if (indexUsed_ + indices > indexCapacity_) {
    const std::size_t capacity =
        std::max({indexCapacity_ * 2, indexUsed_ + indices, std::size_t{1} << 17});
    indexBuffer_ = grow(indexBuffer_, indexUsed_ * 4, capacity * 4);
    indexCapacity_ = capacity;
    // As above, 0 makes the next bind set up the vertex array again, here for the new index
    // buffer.
    boundInstances_ = 0;
  }
}

MeshCache::Ranges MeshCache::append(const std::vector<PackedVertex>& vertices,
                                    const std::vector<std::uint32_t>& whole,
                                    const std::vector<std::uint32_t>& fromAbove) {
  // Comes first because it may replace both buffers, whose names are bound below.
  reserve(vertices.size(), whole.size() + fromAbove.size());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(vertexUsed_ * kVertexSize),
                  static_cast<GLsizeiptr>(vertices.size() * kVertexSize), vertices.data());
  // The element array target belongs to the bound vertex array, so uploading through the copy
  // target leaves that binding unchanged.
  glBindBuffer(GL_COPY_WRITE_BUFFER, indexBuffer_);
  glBufferSubData(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(indexUsed_ * 4),
                  static_cast<GLsizeiptr>(whole.size() * 4), whole.data());
  if (!fromAbove.empty()) {
    glBufferSubData(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>((indexUsed_ + whole.size()) * 4),
                    static_cast<GLsizeiptr>(fromAbove.size() * 4), fromAbove.data());
  }
  Ranges ranges;
  ranges.whole.firstIndex = static_cast<GLuint>(indexUsed_);
  ranges.whole.indexCount = static_cast<GLuint>(whole.size());
  ranges.whole.baseVertex = static_cast<GLint>(vertexUsed_);
  // Both parts share one set of vertices, and their indices count from the mesh's own first
  // vertex, which baseVertex adds at draw time. With 36 whole indices from 300, the part seen from
  // above starts at 336.
  ranges.seenFromAbove = ranges.whole;
  ranges.seenFromAbove.firstIndex += static_cast<GLuint>(whole.size());
  ranges.seenFromAbove.indexCount = static_cast<GLuint>(fromAbove.size());
  ranges.uploaded = true;
  vertexUsed_ += vertices.size();
  indexUsed_ += whole.size() + fromAbove.size();
  vertexLive_ += vertices.size();
  return ranges;
}

void MeshCache::upload(const Mesh& mesh, MeshCorners corners, Entry& entry) {
  Ranges& ranges = corners == MeshCorners::PerFace ? entry.perFace : entry.shared;
  ranges = {};
  // Set before the early return, so range does not try an empty mesh again on each call.
  ranges.uploaded = true;  // an empty mesh stays empty
  const std::size_t count = mesh.positions.size();
  if (count == 0 || mesh.indices.empty()) return;
  orderFaces(mesh, entry);
  const std::vector<std::uint32_t>& allFaces = entry.inRuns ? entry.runOrder : mesh.indices;
  const std::vector<std::uint32_t>& fromAbove = entry.fromAbove;
  std::vector<PackedVertex> vertices;
  // Remembered so that only this layout's vertices are added to the entry's count. An entry with
  // both layouts holds their sum, which is what gets subtracted when it is dropped.
  std::size_t before = vertexLive_;
  if (corners == MeshCorners::PerFace) {
    vertices.reserve(count);
    for (std::size_t i = 0; i < count; ++i) vertices.push_back(packedVertex(mesh, i, i));
    ranges = append(vertices, allFaces, fromAbove);
  } else {
    CornerSharing sharing(mesh);
    // Both index lists go through the same sharing before its sources are read, so one vertex list
    // serves both.
    const std::vector<std::uint32_t> whole = sharing.triangles(allFaces);
    const std::vector<std::uint32_t> above = sharing.triangles(fromAbove);
    vertices.reserve(sharing.sources().size());
    for (const CornerSharing::Source& s : sharing.sources()) {
      vertices.push_back(packedVertex(mesh, s.at, s.face));
    }
    ranges = append(vertices, whole, above);
  }
  entry.vertexCount += vertexLive_ - before;
}

void MeshCache::orderFaces(const Mesh& mesh, Entry& entry) {
  // The face order depends on the mesh alone, so it is worked out once and serves both corner
  // layouts and later re-uploads by compact.
  if (entry.ordered) return;
  entry.ordered = true;
  entry.inRuns = splitIntoRuns(mesh);
  entry.fromAbove = facesSeenFromAbove(mesh);
  // Without runs, runOrder stays empty and upload takes the mesh's own indices.
  if (!entry.inRuns) return;
  // Regrouped before the runs are found, so that the runs describe the same index order that
  // upload writes.
  entry.fromAbove = groupedByPlace(mesh, std::move(entry.fromAbove));
  entry.runOrder = runOrder(mesh);
  entry.runs = indexRuns(mesh.positions, entry.runOrder);
  entry.runsFromAbove = indexRuns(mesh.positions, entry.fromAbove);
}

MeshRange MeshCache::range(const MeshRef& mesh, MeshPart part, MeshCorners corners) {
  if (!mesh) return {};
  auto found = entries_.find(mesh.get());
  // The map is keyed by address, which a new mesh may get after an old one is freed; the serial
  // tells them apart.
  if (found == entries_.end() || found->second.serial != mesh->serial()) {
    if (found != entries_.end()) {  // the address was reused by a new mesh
      // Only the live count goes down here. The old vertices stay in the buffer until compact.
      vertexLive_ -= found->second.vertexCount;
      entries_.erase(found);
    }
    Entry entry;
    entry.mesh = mesh;
    entry.serial = mesh->serial();
    found = entries_.emplace(mesh.get(), std::move(entry)).first;
  }
  Entry& entry = found->second;
  // A reference into the entry, so the upload on the next line fills in what is returned.
  const Ranges& ranges = corners == MeshCorners::PerFace ? entry.perFace : entry.shared;
  if (!ranges.uploaded) upload(*mesh, corners, entry);
  return part == MeshPart::Whole ? ranges.whole : ranges.seenFromAbove;
}

const std::vector<IndexRun>& MeshCache::runs(const Mesh* mesh, MeshPart part) const {
  static const std::vector<IndexRun> kNone;
  const auto found = entries_.find(mesh);
  // A mesh that range has not yet seen has no entry and gets the empty list, as does one that was
  // not split into runs.
  if (found == entries_.end()) return kNone;
  return part == MeshPart::Whole ? found->second.runs : found->second.runsFromAbove;
}

void MeshCache::collect() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired()) {
      vertexLive_ -= it->second.vertexCount;
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  // Waits for more than 262144 used vertices with under half live: 300000 used and 140000 live
  // compacts, 160000 live does not.
  if (vertexUsed_ > (std::size_t{1} << 18) && vertexLive_ * 2 < vertexUsed_) compact();
}

void MeshCache::compact() {
  // Holding shared pointers keeps the meshes alive while they are uploaded again from their own
  // data.
  std::vector<std::pair<const Mesh*, std::shared_ptr<const Mesh>>> live;
  for (auto& [key, entry] : entries_) {
    if (auto mesh = entry.mesh.lock()) live.emplace_back(key, std::move(mesh));
  }
  // Back to the start with the capacity kept, so the uploads below overwrite the old contents.
  // Ranges handed out earlier no longer hold.
  vertexUsed_ = indexUsed_ = vertexLive_ = 0;
  for (auto& [key, mesh] : live) {
    Entry& entry = entries_[key];
    // Read before the ranges are cleared, so that only the layouts in use are uploaded again.
    const bool perFace = entry.perFace.uploaded, shared = entry.shared.uploaded;
    entry.perFace = entry.shared = {};
    entry.vertexCount = 0;
    if (perFace) upload(*mesh, MeshCorners::PerFace, entry);
    if (shared) upload(*mesh, MeshCorners::Shared, entry);
  }
}

void MeshCache::bind(GLuint instanceBuffer, GLuint firstInstance) {
  glBindVertexArray(vao_);
  if (boundInstances_ == instanceBuffer && boundFirst_ == firstInstance) return;
  // 0 means the vertex array was never set up or a buffer has since been replaced. Otherwise only
  // the instance attributes need to move.
  if (boundInstances_ == 0) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = static_cast<GLsizei>(kVertexSize);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the colour bytes to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(24));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(28));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
  // OpenGL 3.3 draw calls take no first instance, so the start is put into the attribute offsets;
  // a different firstInstance therefore needs a new bind.
  const std::size_t base = static_cast<std::size_t>(firstInstance) * sizeof(InstanceData);
  for (GLuint i = 0; i < kInstanceAttributes; ++i) {
    glEnableVertexAttribArray(4 + i);
    glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + std::size_t{i} * 16));
    // Advances once per instance instead of once per vertex. Each attribute is four floats, hence
    // the step of 16 bytes.
    glVertexAttribDivisor(4 + i, 1);
  }
  boundInstances_ = instanceBuffer;
  boundFirst_ = firstInstance;
}

}  // namespace eng::gl
