#pragma once
// A scene object: name, tag, layer, activation, a transform and components. Nothing else lives
// here on purpose: health, scores and the like belong to behaviours.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/message.h"
#include "engine/core/transform.h"

namespace eng {

class World;

class GameObject final : public Object {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() const { return *transform_; }
  World& world() const { return *world_; }
  bool isDestroying() const { return destroying_; }
  // Creation order; scene order follows it.
  std::uint64_t sequence() const { return sequence_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args);

  // First component of type T on this object, or nullptr.
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  // Depth first from this object; inactive children are skipped unless asked for.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  // This object, then its parents.
  template <class T>
  T* getComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named method on every behaviour of this object that has it; see behaviour.h.
  void sendMessage(std::string_view method);
  template <class Arg>
  void sendMessage(std::string_view method, Arg&& argument);

  std::string typeName() const override { return "GameObject"; }

 private:
  friend class World;
  friend class Instantiator;
  friend class Transform;
  friend class Component;

  Component& attach(std::unique_ptr<Component> component, const ComponentType& type);
  void refreshActive(bool parentActive);
  void sendMessageArg(std::string_view method, const MessageArg& argument);

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set by the world once the object is placed
  bool destroying_ = false;
  std::uint64_t sequence_ = 0;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng
