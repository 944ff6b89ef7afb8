// Copying a subtree of scene objects with their components.

#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref_remap.h"
#include "engine/core/world.h"

namespace eng {

// Copies a subtree in passes: list the nodes, build bare objects, clone components, remap
// references, link transforms, hand the objects to the world, attach, place and activate. Creation
// hooks wait for the last step, so they see a complete, linked and placed copy.
class Instantiator {
 public:
  struct Pose {
    vec3 position;
    quat rotation;
  };
  static GameObject& copy(World& world, const GameObject& original, Transform* parent,
                          const Pose* pose);

 private:
  struct Node {
    const GameObject* original;
    std::size_t parentIndex;  // into the node list; npos for the root
    std::unique_ptr<GameObject> copy;
    std::vector<std::pair<std::unique_ptr<Component>, const ComponentType*>> components;
  };
  static void collect(const GameObject& object, std::size_t parentIndex, std::vector<Node>& out);
};

// Lists a parent before its children. For A with children B and C, and D under B, the order is A,
// B, D, C with parent indices npos, 0, 1, 0. An object being destroyed is left out with everything
// below it.
void Instantiator::collect(const GameObject& object, std::size_t parentIndex,
                           std::vector<Node>& out) {
  const std::size_t index = out.size();
  out.push_back(Node{&object, parentIndex, nullptr, {}});
  for (const Transform* child : object.transform().children()) {
    if (!child->gameObject().isDestroying()) collect(child->gameObject(), index, out);
  }
}

GameObject& Instantiator::copy(World& world, const GameObject& original, Transform* parent,
                               const Pose* pose) {
  std::vector<Node> nodes;
  collect(original, std::string::npos, nodes);

  RefRemapper remapper;
  for (Node& node : nodes) {
    const GameObject& from = *node.original;
    node.copy = std::make_unique<GameObject>(world, from.name());
    GameObject& to = *node.copy;
    to.tag_ = from.tag_;
    to.layer_ = from.layer_;
    to.activeSelf_ = from.activeSelf_;
    to.sequence_ = world.nextSequence_++;
    Transform& t = to.transform();
    t.localPosition_ = from.transform().localPosition_;
    t.localRotation_ = from.transform().localRotation_;
    t.localScale_ = from.transform().localScale_;
    remapper.map(from.id(), to.id());
    remapper.map(from.transform().id(), t.id());
  }
  for (Node& node : nodes) {
    for (const auto& component : node.original->components()) {
      // The new object already made its own transform, and the local values were copied above.
      if (component.get() == &node.original->transform() || component->isDestroying()) continue;
      std::unique_ptr<Component> clone = component->type().clone(*component);
      if (!clone) {
        logError("instantiate: " + component->typeName() + " on '" + node.original->name() +
                 "' cannot be copied");
        continue;
      }
      remapper.map(component->id(), clone->id());
      node.components.emplace_back(std::move(clone), &component->type());
    }
  }
  // Must wait until every object, transform and cloned component is mapped, because a reference
  // may point to a node later in the list.
  remapper.apply();

  // Only the root is renamed: a copy of "Door" becomes "Door(Clone)" and its children keep their
  // names.
  nodes.front().copy->name_ += "(Clone)";
  for (Node& node : nodes) {
    if (node.parentIndex == std::string::npos) continue;
    Transform& child = node.copy->transform();
    Transform& up = nodes[node.parentIndex].copy->transform();
    child.parent_ = &up;
    // Nodes come in depth-first order, so siblings keep the order they have in the original.
    up.children_.push_back(&child);
  }
  GameObject& root = *nodes.front().copy;
  for (Node& node : nodes) world.objects_.push_back(std::move(node.copy));
  world.identityChanged();
  for (Node& node : nodes) {
    // The copies were moved to the end of the world's list: with 10 objects there and 3 nodes,
    // node 1 is at 10 - 3 + 1 = 8.
    GameObject& object = *world.objects_[world.objects_.size() - nodes.size() +
                                         static_cast<std::size_t>(&node - nodes.data())];
    // The copies are still inactive, so attach registers behaviours but does not create them yet.
    for (auto& [component, type] : node.components) object.attach(std::move(component), *type);
  }
  if (parent) {
    root.transform().parent_ = parent;
    parent->children_.push_back(&root.transform());
  }
  root.transform().stale_ = false;
  root.transform().markStale();
  // Without a pose the root keeps the original's local values, now relative to the new parent.
  if (pose) root.transform().setPositionAndRotation(pose->position, pose->rotation);
  // Runs creation from the root downwards. Under an inactive parent nothing is created until that
  // parent becomes active.
  root.refreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
  return root;
}

GameObject& World::instantiate(const GameObject& original, Transform* parent) {
  return Instantiator::copy(*this, original, parent, nullptr);
}

GameObject& World::instantiate(const GameObject& original, vec3 position, quat rotation,
                               Transform* parent) {
  // Placed before creation hooks run, as the copy's behaviours expect their pose there.
  const Instantiator::Pose pose{position, rotation};
  return Instantiator::copy(*this, original, parent, &pose);
}

}  // namespace eng
