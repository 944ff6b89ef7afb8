/*
 * Registers a shared triangle mesh as a collider in the physics world. Without a mesh, create()
 * returns an empty id and PhysicsSystem::add does not list the collider.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/physics_world.h"

namespace eng {

void MeshCollider::setMesh(std::shared_ptr<const TriangleMesh> mesh) {
  mesh_ = std::move(mesh);
  rebuild();
}

ColliderId MeshCollider::create(PhysicsWorld& world, const Pose& pose, int layer,
                                std::uint64_t owner) const {
  if (!mesh_) return {};
  const ColliderId id = world.addMesh(mesh_->vertices, mesh_->indices, pose, layer, owner);
  if (isTrigger()) world.setTrigger(id, true);
  return id;
}

}  // namespace eng
