#pragma once
// Adding and finding components: the template members of GameObject (addComponent, the
// getComponent family), componentTypeOf, and the searches of a whole world (findComponent,
// findComponents). Include this rather than world.h where a file only
// adds or looks up components.

#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/core/current_world.h"
#include "engine/core/game_object.h"
#include "engine/core/world_handle.h"

namespace eng {

// Builds one shared type record per component class and uses it to speed up typed lookups on scene
// objects. addComponent constructs a component and hands it to attach along with its record; later
// lookups go through componentAs, which reads and fills the match table in that record, even when
// called on a const object. The subtree and parent lookups repeat the single-object lookup along
// the transform tree, so they too pass over components being destroyed.
template <class T>
const ComponentType& componentTypeOf() {
  static const ComponentType type = [] {
    ComponentType t;
    t.clone = [](const Component& original) -> std::unique_ptr<Component> {
      // A class that cannot be copied still compiles and works as a component; its clone yields
      // nullptr, which the caller has to test for.
      if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(original));
      } else {
        return nullptr;
      }
    };
    // A set `behaviour` pointer is what GameObject tests before it casts a component to Behaviour
    // with static_cast, so it must stay null for other classes.
    if constexpr (std::is_base_of_v<Behaviour, T>) {
      const BehaviourClass& cls = behaviourClassOf<T>();
      t.behaviour = const_cast<BehaviourClass*>(&cls);
      t.name = cls.name;
    } else {
      t.name = demangle(typeid(T).name());
    }
    return t;
  }();
  return type;
}

namespace detail {
template <class T>
std::uint32_t lookupNumber() {
  // Drawn at the first lookup of T and fixed from then on, so it can index the match table of
  // every component class.
  static const std::uint32_t number = nextLookupNumber();
  return number;
}
}  // namespace detail

// `component` as a T, or nullptr. Most lookups ask objects that hold no T, and a failed
// dynamic_cast walks the whole class tree, so each component class remembers which of the
// asked-for classes it is not.
template <class T>
T* componentAs(Component& component) {
  std::vector<ComponentType::Match>& matches = component.type().matches;
  const std::uint32_t number = detail::lookupNumber<T>();
  // Tables grow on demand: number 5 on a table of 2 entries resizes it to 6, with the new entries
  // Unknown.
  if (number >= matches.size()) matches.resize(number + 1, ComponentType::Match::Unknown);
  if (matches[number] == ComponentType::Match::No) return nullptr;
  // A remembered Yes does not spare the cast, because the address of the T part still has to be
  // worked out for this component.
  T* found = dynamic_cast<T*>(&component);
  matches[number] = found ? ComponentType::Match::Yes : ComponentType::Match::No;
  return found;
}

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from eng::Component");
  static_assert(!std::is_same_v<T, Transform>, "every object already has its transform");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  // Taken before the move; the component stays at the same heap address when its owner changes, so
  // the reference remains valid.
  T& added = *component;
  attach(std::move(component), componentTypeOf<T>());
  return added;
}

template <class T>
T* GameObject::getComponent() const {
  for (const auto& component : components_) {
    if (component->isDestroying()) continue;
    if (T* found = componentAs<T>(*component)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (component->isDestroying()) continue;
    if (T* match = componentAs<T>(*component)) found.push_back(match);
  }
  return found;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  // The starting object is tested too: if it is inactive, its own T is not returned either.
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = getComponent<T>()) return own;
  for (const Transform* child : transform_->children()) {
    if (T* found = child->gameObject().getComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy_) return found;
  for (T* own : getComponents<T>()) found.push_back(own);
  for (const Transform* child : transform_->children()) {
    for (T* c : child->gameObject().getComponentsInChildren<T>(includeInactive)) {
      found.push_back(c);
    }
  }
  return found;
}

template <class T>
T* GameObject::getComponentInParent() const {
  // Activation plays no part here, so an inactive parent can supply the result.
  for (const Transform* t = transform_; t; t = t->parent()) {
    if (T* found = t->gameObject().getComponent<T>()) return found;
  }
  return nullptr;
}

template <class Arg>
void GameObject::sendMessage(std::string_view method, Arg&& argument) {
  // The argument takes its message kind here; an int 3 becomes the Number 3.0.
  sendMessageArg(method, MessageArg(std::forward<Arg>(argument)));
}

// The first T on an object of `world` in scene order (active objects only unless asked), or
// nullptr; objects being destroyed are skipped.
template <class T>
T* findComponent(const World& world, bool includeInactive = false) {
  for (const auto& object : objects(world)) {
    if (object->isDestroying() || (!includeInactive && !object->activeInHierarchy())) continue;
    if (T* found = object->getComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> findComponents(const World& world, bool includeInactive = false) {
  std::vector<T*> found;
  for (const auto& object : objects(world)) {
    if (object->isDestroying() || (!includeInactive && !object->activeInHierarchy())) continue;
    for (T* component : object->getComponents<T>()) found.push_back(component);
  }
  return found;
}

}  // namespace eng
