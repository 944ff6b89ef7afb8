#pragma once
// Components live on a scene object and die with it. Engine components (colliders, renderers,
// cameras) override the attach/activation hooks to register with their system; game logic
// derives from Behaviour instead.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace eng {

class GameObject;
class Transform;
class World;
struct ComponentType;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  // Colliders, renderers and behaviours can be switched off; a transform or a body cannot.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  std::string typeName() const override;
  const ComponentType& type() const { return *type_; }

  // Destroy queued for the end of the frame.
  bool isDestroying() const { return destroying_; }
  // Re-evaluates isActiveAndEnabled() and calls onLive when it changed.
  void refreshLive();

 protected:
  // Called once when attached to its object (the object may be inactive).
  virtual void onAttach() {}
  // Called whenever isActiveAndEnabled() changes, including once after attach when it is true.
  virtual void onLive(bool /*live*/) {}
  // Called once before the component is freed.
  virtual void onDetach() {}

 private:
  friend class GameObject;
  friend class World;
  friend class Instantiator;

  GameObject* owner_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool live_ = false;
  bool destroying_ = false;
};

// What the engine knows about a component class: its name and how to copy it.
struct ComponentType {
  std::string name;
  std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
  struct BehaviourClass* behaviour = nullptr;  // set for behaviours
  // Per class that lookups ask for (by its lookup number), whether this class is one; see
  // componentAs.
  enum class Match : std::int8_t { Unknown, Yes, No };
  mutable std::vector<Match> matches;
};

template <class T>
const ComponentType& componentTypeOf();

namespace detail {
// Numbers the classes that component lookups ask for, from 0.
std::uint32_t nextLookupNumber();
}  // namespace detail

}  // namespace eng
