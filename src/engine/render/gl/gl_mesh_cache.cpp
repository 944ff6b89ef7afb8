#include "engine/render/gl/gl_mesh_cache.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/top_down.h"

namespace eng::gl {
namespace {

struct PackedVertex {
  float position[3];
  float normal[3];
  std::uint8_t color[4];
  float uv[2];
};
static_assert(sizeof(PackedVertex) == MeshCache::kVertexSize);

// Grows a buffer to `newBytes`, keeping its first `usedBytes`.
GLuint grow(GLuint old, std::size_t usedBytes, std::size_t newBytes) {
  GLuint fresh = 0;
  glGenBuffers(1, &fresh);
  glBindBuffer(GL_COPY_WRITE_BUFFER, fresh);
  glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(newBytes), nullptr, GL_STATIC_DRAW);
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
    boundInstances_ = 0;
  }
}

void MeshCache::upload(const Mesh& mesh, Entry& entry) {
  entry.range = entry.seenFromAbove = {};
  entry.runs.clear();
  entry.runsFromAbove.clear();
  const std::size_t vertices = mesh.positions.size();
  if (vertices == 0 || mesh.indices.empty()) return;
  const bool inRuns = splitIntoRuns(mesh);
  const std::vector<std::uint32_t> fromAbove =
      inRuns ? groupedByPlace(mesh, facesSeenFromAbove(mesh)) : facesSeenFromAbove(mesh);
  const std::size_t indices = mesh.indices.size() + fromAbove.size();
  reserve(vertices, indices);
  std::vector<PackedVertex> packed(vertices);
  for (std::size_t i = 0; i < vertices; ++i) {
    PackedVertex& v = packed[i];
    std::memcpy(v.position, &mesh.positions[i], sizeof v.position);
    const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
    std::memcpy(v.normal, &n, sizeof v.normal);
    const Rgba8 c = i < mesh.colors.size() ? mesh.colors[i] : Rgba8(255);
    std::memcpy(v.color, &c, sizeof v.color);
    const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0);
    std::memcpy(v.uv, &uv, sizeof v.uv);
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(vertexUsed_ * kVertexSize),
                  static_cast<GLsizeiptr>(vertices * kVertexSize), packed.data());
  glBindBuffer(GL_COPY_WRITE_BUFFER, indexBuffer_);
  const std::size_t whole = mesh.indices.size();
  glBufferSubData(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(indexUsed_ * 4),
                  static_cast<GLsizeiptr>(whole * 4), mesh.indices.data());
  if (!fromAbove.empty()) {
    glBufferSubData(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>((indexUsed_ + whole) * 4),
                    static_cast<GLsizeiptr>(fromAbove.size() * 4), fromAbove.data());
  }
  entry.range.firstIndex = static_cast<GLuint>(indexUsed_);
  entry.range.indexCount = static_cast<GLuint>(whole);
  entry.range.baseVertex = static_cast<GLint>(vertexUsed_);
  entry.seenFromAbove = entry.range;
  entry.seenFromAbove.firstIndex += static_cast<GLuint>(whole);
  entry.seenFromAbove.indexCount = static_cast<GLuint>(fromAbove.size());
  if (inRuns) {
    entry.runs = indexRuns(mesh.positions, mesh.indices);
    entry.runsFromAbove = indexRuns(mesh.positions, fromAbove);
  }
  entry.vertexCount = vertices;
  vertexUsed_ += vertices;
  indexUsed_ += indices;
  vertexLive_ += vertices;
}

MeshRange MeshCache::range(const MeshRef& mesh, MeshPart part) {
  if (!mesh) return {};
  auto found = entries_.find(mesh.get());
  if (found == entries_.end() || found->second.serial != mesh->serial()) {
    if (found != entries_.end()) {  // the address was reused by a new mesh
      vertexLive_ -= found->second.vertexCount;
      entries_.erase(found);
    }
    Entry entry;
    entry.mesh = mesh;
    entry.serial = mesh->serial();
    upload(*mesh, entry);
    found = entries_.emplace(mesh.get(), entry).first;
  }
  return part == MeshPart::Whole ? found->second.range : found->second.seenFromAbove;
}

const std::vector<IndexRun>& MeshCache::runs(const Mesh* mesh, MeshPart part) const {
  static const std::vector<IndexRun> kNone;
  const auto found = entries_.find(mesh);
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
  if (vertexUsed_ > (std::size_t{1} << 18) && vertexLive_ * 2 < vertexUsed_) compact();
}

void MeshCache::compact() {
  std::vector<std::pair<const Mesh*, std::shared_ptr<const Mesh>>> live;
  for (auto& [key, entry] : entries_) {
    if (auto mesh = entry.mesh.lock()) live.emplace_back(key, std::move(mesh));
  }
  vertexUsed_ = indexUsed_ = vertexLive_ = 0;
  for (auto& [key, mesh] : live) upload(*mesh, entries_[key]);
}

void MeshCache::bind(GLuint instanceBuffer, GLuint firstInstance) {
  glBindVertexArray(vao_);
  if (boundInstances_ == instanceBuffer && boundFirst_ == firstInstance) return;
  if (boundInstances_ == 0) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = static_cast<GLsizei>(kVertexSize);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(24));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(28));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
  const std::size_t base = static_cast<std::size_t>(firstInstance) * sizeof(InstanceData);
  for (GLuint i = 0; i < kInstanceAttributes; ++i) {
    glEnableVertexAttribArray(4 + i);
    glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + std::size_t{i} * 16));
    glVertexAttribDivisor(4 + i, 1);
  }
  boundInstances_ = instanceBuffer;
  boundFirst_ = firstInstance;
}

}  // namespace eng::gl
