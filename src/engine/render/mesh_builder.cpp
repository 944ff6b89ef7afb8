/*
 * Turns boxes, frustums, spheres, planes and copied meshes into one indexed triangle list. The
 * shape methods call one another down to quad and triangle, which work out a face normal and hand
 * each corner to addVertex, where the current transform is applied; append feeds addVertex
 * directly. A ShapeScope notes which index range the outermost call produced and from what
 * parameters. build passes those records to withStandIns along with the mesh, while takeMesh drops
 * them. A transform must be set before the shapes it places, and it stays in force after build or
 * takeMesh.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/render/mesh_stand_ins.h"

namespace eng {

// Records the outermost shape being added: its triangles, and what it was made from.
class MeshBuilder::ShapeScope {
 public:
  // The depth is read before it is raised, so only a scope opened while no other is alive counts
  // as outermost. The quads and triangles of a frustum open theirs at depth 1 or more and leave no
  // records of their own.
  explicit ShapeScope(MeshBuilder& builder, Shape shape = {})
      : builder_(builder), shape_(shape), outermost_(builder.depth_++ == 0) {
    shape_.firstIndex = static_cast<std::uint32_t>(builder.mesh_.indices.size());
    shape_.transform = builder.transform_;
  }
  // Runs on every way out of a shape method, early returns included, so the depth stays balanced
  // even when a degenerate triangle adds nothing.
  ~ShapeScope() {
    --builder_.depth_;
    if (!outermost_) return;
    shape_.indexCount =
        static_cast<std::uint32_t>(builder_.mesh_.indices.size()) - shape_.firstIndex;
    if (shape_.indexCount > 0) builder_.shapes_.push_back(shape_);
  }
  ShapeScope(const ShapeScope&) = delete;
  ShapeScope& operator=(const ShapeScope&) = delete;

 private:
  MeshBuilder& builder_;
  Shape shape_;
  bool outermost_;
};
namespace {

glm::vec3 ringPoint(glm::vec3 base, float radius, float angle, float y) {
  return base + glm::vec3(std::sin(angle) * radius, y, std::cos(angle) * radius);
}

}  // namespace

MeshBuilder& MeshBuilder::setTransform(const glm::mat4& transform) {
  transform_ = transform;
  // The inverse transpose keeps normals at right angles to their faces under uneven scaling. It
  // needs a transform that can be inverted, so no axis may be scaled to zero.
  normalTransform_ = glm::transpose(glm::inverse(glm::mat3(transform)));
  return *this;
}

void MeshBuilder::addVertex(glm::vec3 position, glm::vec3 normal, Rgba8 color, glm::vec2 uv) {
  mesh_.positions.push_back(glm::vec3(transform_ * glm::vec4(position, 1.0f)));
  const glm::vec3 n = normalTransform_ * normal;
  const float length = glm::length(n);
  // A zero normal, which an appended mesh may hold, becomes up instead of dividing by zero.
  mesh_.normals.push_back(length > 0.0f ? n / length : glm::vec3(0, 1, 0));
  mesh_.colors.push_back(color);
  mesh_.uvs.push_back(uv);
}

MeshBuilder& MeshBuilder::triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color) {
  const ShapeScope scope(*this);
  // Left-handed: corners clockwise seen from the front, so (b - a) x (c - a) faces the viewer.
  const glm::vec3 cross = glm::cross(b - a, c - a);
  const float length = glm::length(cross);
  // Corners in a line have no normal; leaving here, before any vertex is added, keeps the arrays
  // untouched.
  if (length <= 0.0f) return *this;
  const glm::vec3 normal = cross / length;
  const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
  const Rgba8 rgba = toRgba8(color);
  addVertex(a, normal, rgba, {0, 1});
  addVertex(b, normal, rgba, {0, 0});
  addVertex(c, normal, rgba, {1, 0});
  mesh_.indices.insert(mesh_.indices.end(), {first, first + 1, first + 2});
  return *this;
}

MeshBuilder& MeshBuilder::quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d,
                               glm::vec4 color) {
  const ShapeScope scope(*this);
  const glm::vec3 cross = glm::cross(b - a, c - a);
  const float length = glm::length(cross);
  // With a, b and c in a line only the other half has an area. A frustum with no bottom radius
  // comes this way: a and b both fall on its base.
  if (length <= 0.0f) return triangle(a, c, d, color);
  // All four corners share the normal of a, b and c, so d must lie in their plane.
  const glm::vec3 normal = cross / length;
  const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
  const Rgba8 rgba = toRgba8(color);
  // UVs put the image upright when a is the bottom-left corner (v counts from the top row).
  addVertex(a, normal, rgba, {0, 1});
  addVertex(b, normal, rgba, {0, 0});
  addVertex(c, normal, rgba, {1, 0});
  addVertex(d, normal, rgba, {1, 1});
  mesh_.indices.insert(mesh_.indices.end(),
                       {first, first + 1, first + 2, first, first + 2, first + 3});
  return *this;
}

MeshBuilder& MeshBuilder::box(glm::vec3 centre, glm::vec3 size, glm::vec4 color) {
  return boxAgainst(centre, size, glm::vec3(0.0f), color);
}

MeshBuilder& MeshBuilder::boxAgainst(glm::vec3 centre, glm::vec3 size, glm::vec3 against,
                                     glm::vec4 color) {
  const ShapeScope scope(*this);
  const glm::vec3 h = size * 0.5f;
  const auto p = [&](float x, float y, float z) { return centre + glm::vec3(x, y, z) * h; };
  const auto face = [&](glm::vec3 normal, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    // The comparison is exact, so a face is dropped only when `against` equals its unit normal.
    // The zero vector that box passes matches none, and all six are drawn.
    if (normal != against) quad(a, b, c, d, color);
  };
  face({0, 0, -1}, p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1));  // front
  face({0, 0, 1}, p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), p(-1, -1, 1));
  face({-1, 0, 0}, p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), p(-1, -1, -1));
  face({1, 0, 0}, p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1));
  face({0, 1, 0}, p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1));
  face({0, -1, 0}, p(-1, -1, 1), p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1));
  return *this;
}

MeshBuilder& MeshBuilder::occludingBox(glm::vec3 centre, glm::vec3 size, glm::vec4 color) {
  box(centre, size, color);
  // A little inside the faces just drawn, so that the depth of what it hides is never a tie.
  constexpr float kInset = 0.02f;
  // A size of 10 gives a half of 4.98; an axis of 0.04 or less shrinks to zero rather than turning
  // inside out.
  const glm::vec3 half = glm::max(size * 0.5f - kInset, glm::vec3(0.0f));
  const glm::vec3 a = glm::vec3(transform_ * glm::vec4(centre - half, 1.0f));
  const glm::vec3 b = glm::vec3(transform_ * glm::vec4(centre + half, 1.0f));
  // A negative scale swaps the two corners, hence the min and max. Two corners are enough only
  // because the transform keeps axes. A later occludingBox replaces this one.
  mesh_.occluder = Bounds{glm::min(a, b), glm::max(a, b)};
  return *this;
}

void MeshBuilder::addWallDetails(std::uint32_t first, glm::vec3 outward, float standOff,
                                 float margin) {
  const auto count = static_cast<std::uint32_t>(mesh_.indices.size()) - first;
  if (count == 0 || margin <= 0.0f) return;
  // Toward the sun from a detail, the light's path meets the face within margin of where the
  // detail stands when it travels at least this steeply into the face.
  const float leastSlant = std::clamp(standOff / margin, 0.0f, 1.0f);
  // Light at cosine c to the normal drifts sideways by less than standOff / c while crossing the
  // gap, so c >= standOff / margin keeps it within the margin. Standing 0.1 out and 0.5 in gives
  // 0.2. The normal is turned by the transform in force after onWall's callback has run.
  mesh_.wallDetails.push_back(
      {first, count, glm::normalize(normalTransform_ * outward), leastSlant});
}

MeshBuilder& MeshBuilder::frustum(glm::vec3 base, float bottomRadius, float topRadius, float height,
                                  int segments, glm::vec4 color) {
  // Raised before the scope opens, so that the record holds the count really drawn.
  segments = std::max(segments, 3);
  const ShapeScope scope(*this, {.kind = Shape::Kind::Frustum,
                                 .base = base,
                                 .bottomRadius = bottomRadius,
                                 .topRadius = topRadius,
                                 .height = height,
                                 .segments = segments,
                                 .color = color});
  const float step = glm::two_pi<float>() / static_cast<float>(segments);
  const glm::vec3 top = base + glm::vec3(0, height, 0);
  for (int i = 0; i < segments; ++i) {
    const float a0 = step * static_cast<float>(i);
    const float a1 = a0 + step;
    const glm::vec3 b0 = ringPoint(base, bottomRadius, a0, 0);
    const glm::vec3 b1 = ringPoint(base, bottomRadius, a1, 0);
    const glm::vec3 t0 = ringPoint(base, topRadius, a0, height);
    const glm::vec3 t1 = ringPoint(base, topRadius, a1, height);
    // Six segments give 24 triangles with both radii above zero (two for the side and one for each
    // cap), and 12 for a cone, which has no top cap.
    if (topRadius > 0.0f) {
      quad(b0, b1, t1, t0, color);
      triangle(top, t0, t1, color);
    } else {
      triangle(b0, b1, top, color);
    }
    // b1 comes before b0, the reverse of the top cap's order, so that this cap faces down.
    if (bottomRadius > 0.0f) triangle(base, b1, b0, color);
  }
  return *this;
}

MeshBuilder& MeshBuilder::cylinder(glm::vec3 base, float radius, float height, int segments,
                                   glm::vec4 color) {
  return frustum(base, radius, radius, height, segments, color);
}

MeshBuilder& MeshBuilder::cone(glm::vec3 base, float radius, float height, int segments,
                               glm::vec4 color) {
  return frustum(base, radius, 0.0f, height, segments, color);
}

MeshBuilder& MeshBuilder::sphere(glm::vec3 centre, float radius, int rings, int segments,
                                 glm::vec4 color) {
  // The first and last rings are drawn as fans round the poles, so there must be at least two.
  rings = std::max(rings, 2);
  segments = std::max(segments, 3);
  const ShapeScope scope(*this, {.kind = Shape::Kind::Sphere,
                                 .base = centre,
                                 .bottomRadius = radius,
                                 .topRadius = radius,
                                 .segments = segments,
                                 .rings = rings,
                                 .color = color});
  const auto point = [&](int ring, int segment) {
    const float polar = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
    const float azimuth =
        glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
    return centre + radius * glm::vec3(std::sin(polar) * std::sin(azimuth), std::cos(polar),
                                       std::sin(polar) * std::cos(azimuth));
  };
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const glm::vec3 a = point(r, s), b = point(r, s + 1);
      const glm::vec3 c = point(r + 1, s + 1), d = point(r + 1, s);
      // At the top pole a and b are the same point, so one triangle does.
      if (r == 0) {
        triangle(a, d, c, color);
      } else if (r == rings - 1) {
        // At the bottom pole c and d should meet, but the sine of a rounded pi is not quite zero.
        // Choosing by ring avoids the slivers that quad's zero-area test would let through.
        triangle(a, d, b, color);
      } else {
        quad(a, d, c, b, color);
      }
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::plane(glm::vec3 centre, glm::vec2 size, glm::vec4 color) {
  const glm::vec3 h(size.x * 0.5f, 0.0f, size.y * 0.5f);
  return quad(centre + glm::vec3(-h.x, 0, -h.z), centre + glm::vec3(-h.x, 0, h.z),
              centre + glm::vec3(h.x, 0, h.z), centre + glm::vec3(h.x, 0, -h.z), color);
}

MeshBuilder& MeshBuilder::append(const Mesh& mesh) {
  const ShapeScope scope(*this);
  const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const glm::vec3 normal = mesh.normalAt(i);
    const Rgba8 color = mesh.colorAt(i);
    const glm::vec2 uv = mesh.uvAt(i);
    addVertex(mesh.positions[i], normal, color, uv);
  }
  // Indices shift past the vertices already here: with 24 present, index 3 becomes 27.
  for (const std::uint32_t index : mesh.indices) mesh_.indices.push_back(first + index);
  return *this;
}

Mesh MeshBuilder::takeMesh() {
  mesh_.finish();
  Mesh taken = std::move(mesh_);
  // A moved-from optional still holds its value, so without a fresh Mesh the old occluder would
  // pass to the next one.
  mesh_ = Mesh();
  shapes_.clear();
  return taken;
}

MeshRef MeshBuilder::build() {
  mesh_.finish();
  // The records' index ranges refer to this mesh, so both go together and are cleared together.
  MeshRef built = withStandIns(std::move(mesh_), shapes_);
  mesh_ = Mesh();
  shapes_.clear();
  return built;
}

}  // namespace eng
