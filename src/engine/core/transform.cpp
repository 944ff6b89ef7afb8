#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace eng {

Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() {
  // Children go first (the world frees subtrees bottom up); only the parent link is left.
  detachFromParent();
  for (Transform* child : children_) child->parent_ = nullptr;
}

namespace {
std::uint64_t stampCounter = 0;
}

void Transform::markStale() {
  // A stale transform's subtree is stale too (refreshing a child refreshes its parents), and
  // it was stamped when it went stale, after anyone last read its pose. The world rotation is
  // read apart from the matrix, so both must be stale to stop here.
  if (stale_ && rotationStale_) return;
  stale_ = true;
  rotationStale_ = true;
  changeStamp_ = ++stampCounter;
  for (Transform* child : children_) child->markStale();
}

namespace {

// Both factors are affine (bottom row 0 0 0 1), so their product skips the terms of the parent's
// translation column that the child's zero row cancels; otherwise the sum runs in glm's order.
mat4 affineProduct(const mat4& parent, const mat4& child) {
  mat4 product;
  for (int column = 0; column < 3; ++column) {
    product[column] =
        parent[0] * child[column].x + parent[1] * child[column].y + parent[2] * child[column].z;
  }
  product[3] = parent[0] * child[3].x + parent[1] * child[3].y + parent[2] * child[3].z + parent[3];
  return product;
}

}  // namespace

void Transform::refresh() const {
  if (!stale_) return;
  // Translate * rotate * scale, written out: crowds refresh thousands of these a frame.
  mat4 local = glm::mat4_cast(localRotation_);
  local[0] *= localScale_.x;
  local[1] *= localScale_.y;
  local[2] *= localScale_.z;
  local[3] = glm::vec4(localPosition_, 1);
  localToWorld_ = parent_ ? affineProduct(parent_->localToWorld(), local) : local;
  stale_ = false;
}

const mat4& Transform::localToWorld() const {
  refresh();
  return localToWorld_;
}

const mat4& Transform::worldToLocal() const {
  // Every change of the world pose moves the stamp on, so an inverse taken at this stamp holds.
  if (inverseStamp_ != changeStamp_) {
    worldToLocal_ = glm::inverse(localToWorld());
    inverseStamp_ = changeStamp_;
  }
  return worldToLocal_;
}

void Transform::setLocalPosition(vec3 position) {
  localPosition_ = position;
  markStale();
}

void Transform::setLocalRotation(quat rotation) {
  localRotation_ = glm::normalize(rotation);
  markStale();
}

void Transform::setLocalScale(vec3 scale) {
  localScale_ = scale;
  markStale();
}

vec3 Transform::position() const {
  return vec3(localToWorld()[3]);
}

// Kept apart from the matrix: most refreshed transforms are only drawn, and never asked.
quat Transform::rotation() const {
  if (rotationStale_) {
    worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    rotationStale_ = false;
  }
  return worldRotation_;
}

vec3 Transform::lossyScale() const {
  const vec3 parentScale = parent_ ? parent_->lossyScale() : vec3(1);
  return parentScale * localScale_;
}

void Transform::setPosition(vec3 position) {
  // Content groups many moving objects under holders that sit at the origin; those need no
  // inverse of the holder's matrix.
  if (!parent_ || parent_->localToWorld() == mat4(1)) {
    setLocalPosition(position);
    return;
  }
  setLocalPosition(vec3(parent_->worldToLocal() * vec4(position, 1)));
}

void Transform::setRotation(quat rotation) {
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::setPositionAndRotation(vec3 position, quat rotation) {
  setPosition(position);
  setRotation(rotation);
}

void Transform::translate(vec3 offset, Space space) {
  setPosition(position() + (space == Space::Self ? rotation() * offset : offset));
}

void Transform::rotate(vec3 degrees, Space space) {
  const quat turn = fromEuler(degrees);
  if (space == Space::Self) {
    setLocalRotation(localRotation_ * turn);
  } else {
    const quat world = rotation();
    setRotation(turn * world);
  }
}

void Transform::rotateAround(vec3 point, vec3 axis, float degrees) {
  const quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  setPosition(point + turn * (position() - point));
  setRotation(turn * rotation());
}

void Transform::lookAt(vec3 target, vec3 up) {
  setRotation(lookRotation(target - position(), up));
}

vec3 Transform::transformPoint(vec3 local) const {
  return vec3(localToWorld() * vec4(local, 1));
}

vec3 Transform::inverseTransformPoint(vec3 world) const {
  return vec3(worldToLocal() * vec4(world, 1));
}

void Transform::unlinkForRelease() {
  detachFromParent();
  for (Transform* child : children_) child->parent_ = nullptr;
  children_.clear();
}

void Transform::detachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  for (const Transform* up = parent; up; up = up->parent_) {
    if (up == this) return;  // would make a loop
  }
  const vec3 worldPosition = position();
  const quat worldRotation = rotation();
  const vec3 worldScale = lossyScale();
  detachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  stale_ = false;
  rotationStale_ = false;
  markStale();
  if (keepWorld) {
    setPosition(worldPosition);
    setRotation(worldRotation);
    const vec3 parentScale = parent_ ? parent_->lossyScale() : vec3(1);
    vec3 scale = worldScale;
    for (int axis = 0; axis < 3; ++axis) {
      if (parentScale[axis] != 0) scale[axis] /= parentScale[axis];
    }
    setLocalScale(scale);
  }
  GameObject& object = gameObject();
  if (!object.isDestroying()) {
    object.refreshActive(parent_ ? parent_->gameObject().activeInHierarchy() : true);
  }
}

Transform* Transform::find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return child;
    if (Transform* found = child->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Transform& Transform::root() {
  Transform* top = this;
  while (top->parent_) top = top->parent_;
  return *top;
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* up = this; up; up = up->parent_) {
    if (up == &ancestor) return true;
  }
  return false;
}

std::size_t Transform::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) -
                                  siblings.begin());
}

void Transform::setSiblingIndex(std::size_t index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())),
                  this);
}

}  // namespace eng
