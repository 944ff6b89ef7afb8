#include "engine/render/mesh_stand_ins.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/gtc/constants.hpp>

#include "engine/render/culling.h"

namespace eng {
namespace {

// Distances of the stand-ins, in the units of Mesh::lodDistance.
constexpr float kStandInDistances[] = {25.0f, 50.0f, 100.0f, 200.0f, 400.0f};
// A stand-in must save this share of the triangles of the mesh it stands in for.
constexpr float kLeastSaving = 0.1f;
// How far, in pixels, a stand-in's outline may stray from the shape's.
constexpr float kMostStray = 0.25f;

// World units per pixel at `distance` in the reference view.
float pixelAt(float distance) {
  return distance * std::tan(glm::radians(30.0f)) / 360.0f;
}

Bounds shapeBounds(const Mesh& mesh, const MeshBuilder::Shape& shape) {
  return boundsOf(mesh.positions, mesh.indices, shape.firstIndex, shape.indexCount);
}

// The shape's own triangles, as they are.
Mesh facesOf(const Mesh& mesh, const MeshBuilder::Shape& shape) {
  Mesh part;
  std::vector<std::uint32_t> remap(mesh.positions.size(), ~0u);
  for (std::uint32_t i = 0; i < shape.indexCount; ++i) {
    const std::uint32_t v = mesh.indices[shape.firstIndex + i];
    if (remap[v] == ~0u) {
      remap[v] = static_cast<std::uint32_t>(part.positions.size());
      part.positions.push_back(mesh.positions[v]);
      part.normals.push_back(mesh.normalAt(v));
      part.colors.push_back(mesh.colorAt(v));
      part.uvs.push_back(mesh.uvAt(v));
    }
    part.indices.push_back(remap[v]);
  }
  return part;
}

// The shape with as few sides as `pixel` (world units) allows, or nothing when it is under
// kMostStray pixels across.
void addStandIn(MeshBuilder& b, const Mesh& mesh, const MeshBuilder::Shape& shape,
                const Bounds& bounds, float pixel) {
  const glm::vec3 size = bounds.max - bounds.min;
  if (std::max({size.x, size.y, size.z}) < kMostStray * pixel) return;
  using Kind = MeshBuilder::Shape::Kind;
  if (shape.kind == Kind::Faces) {
    b.resetTransform().append(facesOf(mesh, shape));
    return;
  }
  const float radius =
      std::max(shape.bottomRadius, shape.topRadius) * largestAxisScale(shape.transform) / pixel;
  const int segments = sidesFor(radius, shape.segments);
  b.setTransform(shape.transform);
  if (shape.kind == Kind::Frustum) {
    b.frustum(shape.base, shape.bottomRadius, shape.topRadius, shape.height, segments, shape.color);
  } else {
    // Rings go half way round.
    const int rings = std::clamp((sidesFor(radius, shape.rings * 2) + 1) / 2, 2, shape.rings);
    b.sphere(shape.base, shape.bottomRadius, rings, segments, shape.color);
  }
}

// The farthest a vertex lies from the mesh's origin, where views measure their distance from.
float reach(const Mesh& mesh) {
  float reach = 0.0f;
  for (const glm::vec3& p : mesh.positions) reach = std::max(reach, glm::length(p));
  return reach;
}

bool anyRound(const std::vector<MeshBuilder::Shape>& shapes) {
  return std::any_of(shapes.begin(), shapes.end(), [](const MeshBuilder::Shape& s) {
    return s.kind != MeshBuilder::Shape::Kind::Faces && s.segments > 3;
  });
}

}  // namespace

int sidesFor(float radiusPixels, int sides) {
  sides = std::max(sides, 3);
  // A polygon of n sides strays r (1 - cos(pi / n)) inside its circle.
  if (radiusPixels <= kMostStray) return 3;
  const float needed = glm::pi<float>() / std::acos(1.0f - kMostStray / radiusPixels);
  return std::clamp(static_cast<int>(std::ceil(needed)), 3, sides);
}

MeshRef withStandIns(Mesh&& mesh, const std::vector<MeshBuilder::Shape>& shapes) {
  if (!anyRound(shapes) || mesh.indices.empty())
    return std::make_shared<const Mesh>(std::move(mesh));
  std::vector<Bounds> bounds;
  bounds.reserve(shapes.size());
  for (const MeshBuilder::Shape& shape : shapes) bounds.push_back(shapeBounds(mesh, shape));
  const float meshReach = reach(mesh);
  // Each stand-in with the distance beyond which it is drawn, nearest first.
  std::vector<std::pair<Mesh, float>> chain;
  std::size_t triangles = mesh.triangleCount();
  for (const float distance : kStandInDistances) {
    // The nearest of the mesh is nearer than its origin.
    const float nearest = distance - meshReach;
    if (nearest <= 0.0f) continue;
    MeshBuilder b;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      addStandIn(b, mesh, shapes[i], bounds[i], pixelAt(nearest));
    }
    Mesh standIn = b.takeMesh();
    if (standIn.indices.empty()) break;
    const std::size_t count = standIn.triangleCount();
    if (static_cast<float>(count) > static_cast<float>(triangles) * (1.0f - kLeastSaving)) continue;
    triangles = count;
    chain.emplace_back(std::move(standIn), distance);
  }
  // Linked from the farthest in.
  MeshRef next;
  float nextDistance = 0.0f;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    it->first.lod = next;
    it->first.lodDistance = nextDistance;
    next = std::make_shared<const Mesh>(std::move(it->first));
    nextDistance = it->second;
  }
  mesh.lod = next;
  mesh.lodDistance = nextDistance;
  return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace eng
