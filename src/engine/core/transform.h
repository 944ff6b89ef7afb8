#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the hierarchy.
// World values are derived and cached; changing a transform marks its subtree stale.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

enum class Space { Self, World };

class Transform final : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);
  ~Transform() override;

  // Local values, relative to the parent.
  vec3 localPosition() const { return localPosition_; }
  quat localRotation() const { return localRotation_; }
  vec3 localScale() const { return localScale_; }
  vec3 localEulerAngles() const { return toEuler(localRotation_); }
  void setLocalPosition(vec3 position);
  void setLocalRotation(quat rotation);
  void setLocalScale(vec3 scale);
  void setLocalEulerAngles(vec3 degrees) { setLocalRotation(fromEuler(degrees)); }

  // World values.
  vec3 position() const;
  quat rotation() const;
  vec3 eulerAngles() const { return toEuler(rotation()); }
  vec3 lossyScale() const;
  void setPosition(vec3 position);
  void setRotation(quat rotation);
  void setEulerAngles(vec3 degrees) { setRotation(fromEuler(degrees)); }
  void setPositionAndRotation(vec3 position, quat rotation);

  vec3 forward() const { return rotation() * kForward; }
  vec3 right() const { return rotation() * kRight; }
  vec3 up() const { return rotation() * kUp; }

  // Moves by `offset`, given in the object's own axes (Self) or in world axes.
  void translate(vec3 offset, Space space = Space::Self);
  // Turns by Euler angles about the object's own axes (Self) or the world axes.
  void rotate(vec3 degrees, Space space = Space::Self);
  void rotateAround(vec3 point, vec3 axis, float degrees);
  // Turns +Z toward the target with world up (or the given up).
  void lookAt(vec3 target, vec3 up = kUp);

  vec3 transformPoint(vec3 local) const;
  vec3 inverseTransformPoint(vec3 world) const;
  vec3 transformDirection(vec3 local) const { return rotation() * local; }
  vec3 inverseTransformDirection(vec3 world) const { return glm::inverse(rotation()) * world; }
  const mat4& localToWorld() const;
  // Grows whenever this transform's world pose may have changed (its own or a parent's change),
  // so systems that mirror poses can skip transforms nobody touched.
  std::uint64_t changeStamp() const { return changeStamp_; }
  const mat4& worldToLocal() const;

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Keeps the world pose when `keepWorld`, else keeps the local values.
  void setParent(Transform* parent, bool keepWorld = true);
  std::size_t childCount() const { return children_.size(); }
  Transform& child(std::size_t index) const { return *children_[index]; }
  const std::vector<Transform*>& children() const { return children_; }
  // A descendant by name, or by a path of names separated by '/'.
  Transform* find(std::string_view path) const;
  Transform& root();
  bool isChildOf(const Transform& ancestor) const;
  std::size_t siblingIndex() const;
  void setSiblingIndex(std::size_t index);

  std::string typeName() const override { return "Transform"; }

 private:
  friend class GameObject;
  friend class Instantiator;
  friend class World;

  void markStale();
  void unlinkForRelease();
  void refresh() const;
  void detachFromParent();

  vec3 localPosition_{0};
  quat localRotation_{1, 0, 0, 0};
  vec3 localScale_{1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  mutable bool stale_ = true;          // localToWorld_ needs a refresh
  mutable bool rotationStale_ = true;  // worldRotation_ needs a refresh
  std::uint64_t changeStamp_ = 0;
  mutable mat4 localToWorld_{1};
  mutable quat worldRotation_{1, 0, 0, 0};
  // The inverse of localToWorld_ as it was at inverseStamp_: holders of crowds and traffic are
  // asked for it by every child they move.
  mutable std::uint64_t inverseStamp_ = ~std::uint64_t{0};
  mutable mat4 worldToLocal_{1};
};

}  // namespace eng
