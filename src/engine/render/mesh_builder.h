#pragma once
// Builds flat-shaded low-poly meshes from boxes, cylinders, cones, spheres and planes, each with
// its own colour and placement, so content can assemble dinosaurs, buildings and cars from parts.
// Faces get their own vertices: hard edges read better on low-poly shapes than smooth normals.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace eng {

class MeshBuilder {
 public:
  // Every shape added after this is placed by `transform` (local shape space to mesh space).
  MeshBuilder& setTransform(const glm::mat4& transform);
  MeshBuilder& resetTransform() { return setTransform(glm::mat4(1.0f)); }

  // Axis-aligned box around `centre` before the transform.
  MeshBuilder& box(glm::vec3 centre, glm::vec3 size, glm::vec4 color);
  // A box set flat against a surface on its side `against` (a unit axis before the transform):
  // that face, which nothing can see, is left out.
  MeshBuilder& boxAgainst(glm::vec3 centre, glm::vec3 size, glm::vec3 against, glm::vec4 color);
  // A box that also hides what stands behind it (`Mesh::occluder`): the mesh's one big solid
  // part, such as a building's body. The transform must keep axes (move and scale only).
  MeshBuilder& occludingBox(glm::vec3 centre, glm::vec3 size, glm::vec4 color);
  // The shapes `add` adds stand on a face of the mesh's solid body (its occludingBox) whose
  // outward normal is `outward`, at most `standOff` out from it and at least `margin` in from its
  // edges (mesh units): a shadow map leaves them out when the sun shines on that face from
  // behind (Mesh::wallDetails).
  template <class Add>
  MeshBuilder& onWall(glm::vec3 outward, float standOff, float margin, Add&& add) {
    const auto first = static_cast<std::uint32_t>(mesh_.indices.size());
    add();
    addWallDetails(first, outward, standOff, margin);
    return *this;
  }
  // Upright (along +Y) cylinder standing on `base`.
  MeshBuilder& cylinder(glm::vec3 base, float radius, float height, int segments, glm::vec4 color);
  // Upright cone with its base disc on `base` and its tip `height` above.
  MeshBuilder& cone(glm::vec3 base, float radius, float height, int segments, glm::vec4 color);
  // Frustum: a cylinder with different bottom and top radii (tree trunks, towers, legs).
  MeshBuilder& frustum(glm::vec3 base, float bottomRadius, float topRadius, float height,
                       int segments, glm::vec4 color);
  MeshBuilder& sphere(glm::vec3 centre, float radius, int rings, int segments, glm::vec4 color);
  // Horizontal quad facing +Y.
  MeshBuilder& plane(glm::vec3 centre, glm::vec2 size, glm::vec4 color);
  // Adds another mesh's triangles, placed by the current transform.
  MeshBuilder& append(const Mesh& mesh);

  // One flat triangle (corners clockwise seen from the front, as left-handed winding goes).
  MeshBuilder& triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color);
  // One flat quad, corners clockwise seen from the front.
  MeshBuilder& quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color);

  bool empty() const { return mesh_.positions.empty(); }
  // The finished mesh, with stand-ins for far views when its round shapes can do with fewer
  // sides there (mesh_stand_ins.h); the builder is left empty.
  MeshRef build();

  // The finished mesh alone, without stand-ins; the builder is left empty.
  Mesh takeMesh();

  // One shape as it was added, so that a stand-in can draw it again with fewer sides.
  struct Shape {
    enum class Kind { Faces, Frustum, Sphere };
    Kind kind = Kind::Faces;
    std::uint32_t firstIndex = 0, indexCount = 0;  // its triangles in the mesh
    glm::mat4 transform{1.0f};
    glm::vec3 base{0.0f};                                        // a sphere's centre
    float bottomRadius = 0.0f, topRadius = 0.0f, height = 0.0f;  // a sphere's radius in both
    int segments = 0, rings = 0;
    glm::vec4 color{1.0f};
  };

 private:
  class ShapeScope;
  void addVertex(glm::vec3 position, glm::vec3 normal, Rgba8 color, glm::vec2 uv);
  void addWallDetails(std::uint32_t first, glm::vec3 outward, float standOff, float margin);

  Mesh mesh_;
  std::vector<Shape> shapes_;
  int depth_ = 0;  // shapes being added: only the outermost one is recorded
  glm::mat4 transform_{1.0f};
  glm::mat3 normalTransform_{1.0f};
};

}  // namespace eng
