/*
 * Keeps a scene object's activation, components and named messages in step with its world.
 * Activation flows down the transform tree, and a behaviour's creation waits until its object is
 * active in the hierarchy, whether that happens on attaching or later. Code that runs hooks walks
 * components by index, because a hook may add more.
 */
#include "engine/core/game_object.h"

#include "engine/core/components.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

// The transform goes straight into the list instead of through attach, so it is the first
// component and onAttach is not called for it here. The list owns it; transform_ only points to
// it.
GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  transform->owner_ = this;
  transform->type_ = &componentTypeOf<Transform>();
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::setName(std::string name) {
  name_ = std::move(name);
  world_->identityChanged();
}

void GameObject::setTag(std::string tag) {
  tag_ = std::move(tag);
  world_->identityChanged();
}

void GameObject::setLayer(int layer) {
  if (layer < 0 || layer > 31) {
    logWarning("object '" + name_ + "': layer " + std::to_string(layer) + " is outside 0..31");
    return;
  }
  layer_ = layer;
}

// The flag is kept even under an inactive parent: setActive(true) there runs no hooks, but the
// object wakes when the parent does.
void GameObject::setActive(bool active) {
  activeSelf_ = active;
  const Transform* parent = transform_->parent();
  refreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
}

void GameObject::refreshActive(bool parentActive) {
  const bool active = parentActive && activeSelf_ && !destroying_;
  // Children derive their state from this one, so an unchanged result ends the descent here.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  // Hooks may add components or children, so walk by index and over a copy.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.type_->behaviour) {
      auto& behaviour = static_cast<Behaviour&>(component);
      if (active && !behaviour.created_) world_->created(behaviour);
      if (!active) world_->routines().stopAll(behaviour);  // hidden objects run no routines
    }
    // Fetched again with a bounds check, since the hooks above may have changed the list.
    if (i < components_.size()) components_[i]->refreshLive();
  }
  const std::vector<Transform*> children = transform_->children();
  // Passes the member, not the local `active`: if a hook switched this object meanwhile, the
  // children follow the newer state.
  for (Transform* child : children) child->gameObject().refreshActive(activeInHierarchy_);
}

// Owner and type are set before onAttach, so the hook can rely on them. On an inactive object
// creation is left to refreshActive, and created_ keeps it from being asked for twice.
Component& GameObject::attach(std::unique_ptr<Component> component, const ComponentType& type) {
  component->owner_ = this;
  component->type_ = &type;
  components_.push_back(std::move(component));
  Component& added = *components_.back();
  added.onAttach();
  if (type.behaviour) {
    auto& behaviour = static_cast<Behaviour&>(added);
    world_->registerBehaviour(behaviour);
    if (activeInHierarchy_ && !behaviour.created_) world_->created(behaviour);
  }
  added.refreshLive();
  return added;
}

void GameObject::sendMessage(std::string_view method) {
  sendMessageArg(method, MessageArg{});
}

void GameObject::sendMessageArg(std::string_view method, const MessageArg& argument) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (!component.type_->behaviour || component.isDestroying()) continue;
    auto& behaviour = static_cast<Behaviour&>(component);
    const NamedMethod* target = behaviour.behaviourClass().method(method);
    if (!target) continue;
    // A method without a parameter accepts a message with any argument. Otherwise the kinds must
    // match: text sent to a number method is logged and skipped, and later behaviours still get
    // the message.
    if (target->arg != ArgKind::None && target->arg != argument.kind()) {
      logError(behaviour.typeName() + "." + std::string(method) + " takes " +
               argKindName(target->arg) + ", message sent with " + argKindName(argument.kind()));
      continue;
    }
    world_->guarded(behaviour, method, [&] {
      Routine routine = target->invoke(behaviour, argument);
      if (routine.valid()) {
        world_->routines().start(behaviour, std::move(routine), std::string(method),
                                 world_->time());
      }
    });
  }
}

}  // namespace eng
