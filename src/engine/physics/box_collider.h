#pragma once
// An axis-aligned box in its object's space: a centre offset and a size, both scaled by the
// object's scale.

#include "engine/physics/collider.h"

namespace eng {

class BoxCollider final : public Collider {
 public:
  BoxCollider() = default;
  // Goes into the physics world with this box, rather than a unit box resized after.
  BoxCollider(vec3 center, vec3 size) : center_(center), size_(size) {}

  vec3 center() const { return center_; }
  void setCenter(vec3 center);
  vec3 size() const { return size_; }
  void setSize(vec3 size);

 protected:
  ColliderId create(PhysicsWorld& world, const Pose& pose, int layer,
                    std::uint64_t owner) const override;

 private:
  vec3 center_{0};
  vec3 size_{1};
};

}  // namespace eng
