#pragma once
// A static triangle mesh (ground, buildings) in its object's space. Meshes never move with a
// body: an object with a Rigidbody keeps its mesh collider static.

#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace eng {

struct TriangleMesh {
  std::vector<vec3> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle
};

class MeshCollider final : public Collider {
 public:
  const std::shared_ptr<const TriangleMesh>& mesh() const { return mesh_; }
  void setMesh(std::shared_ptr<const TriangleMesh> mesh);

 protected:
  ColliderId create(PhysicsWorld& world, const Pose& pose, int layer,
                    std::uint64_t owner) const override;

 private:
  std::shared_ptr<const TriangleMesh> mesh_;  // shared by copies of the object
};

}  // namespace eng
