#pragma once
// A world for the code that owns, steps or plugs into one (the application, engine systems,
// tests and benchmarks), by declaration only: World stays incomplete here, so changing world.h
// rebuilds only the code that reaches into the class itself. Each function does what the World
// member of the same name does.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_registry.h"
#include "engine/core/system.h"
#include "engine/core/time.h"

namespace eng {

class Behaviour;
class Component;
class GameObject;
class Transform;
class World;
struct ContactEvent;
struct TriggerEvent;
struct PointerEvent;
struct BehaviourClass;

// Owns a world; the world is the current one while it is the most recent alive.
struct WorldDeleter {
  void operator()(World* world) const;
};
using WorldHandle = std::unique_ptr<World, WorldDeleter>;
WorldHandle makeWorld(SceneRegistry scenes = {});
// Whether any world is alive (world() throws when none is).
bool hasCurrentWorld();

// The frame and the clock.
void frame(World& world, float unscaledDelta);
Time& timeOf(World& world);
const Time& timeOf(const World& world);
// Hooks and named calls slower than this are logged; 0 is off.
void setSlowHookThreshold(World& world, double milliseconds);

// Scenes.
const SceneRegistry& scenes(const World& world);
bool loadSceneNow(World& world, std::string_view name);
bool loadScene(World& world, std::string_view name);
bool loadScene(World& world, int buildIndex);
const SceneEntry* activeScene(const World& world);
std::string activeSceneName(const World& world);
float sceneStreamingProgress(const World& world, std::string_view name);
bool sceneLoadPending(const World& world);

// Finding, copying and destroying objects of a given world (those of current_world.h act on the
// current one).
GameObject* find(const World& world, std::string_view name);
GameObject* findWithTag(const World& world, std::string_view tag);
std::vector<GameObject*> findAllWithTag(const World& world, std::string_view tag);
GameObject& instantiate(World& world, const GameObject& original, Transform* parent = nullptr);
GameObject& instantiate(World& world, const GameObject& original, vec3 position, quat rotation,
                        Transform* parent = nullptr);
void destroy(World& world, GameObject& object, float delay = 0);
void destroy(World& world, Component& component, float delay = 0);

// Objects, in scene order, including inactive ones and those being destroyed.
const std::vector<std::unique_ptr<GameObject>>& objects(const World& world);
void keepAcrossLoads(World& world, GameObject& object);
// Changes whenever an object is created, renamed, retagged or released; see World.
std::uint64_t identityStamp(const World& world);
// The objects with this name in scene order, active, inactive or being destroyed; kept between
// calls until an object is created, renamed, retagged or released.
const std::vector<GameObject*>& objectsNamed(const World& world, std::string_view name);

// Runs `body` as the world runs a hook: a missing reference (or any other exception) ends it
// with one log line naming the behaviour and the callback.
void guarded(World& world, const Behaviour& behaviour, std::string_view callback,
             const std::function<void()>& body);

// Contacts and triggers from the physics system; each hook call is guarded.
void dispatchContact(World& world, Behaviour& receiver, const ContactEvent& event);
void dispatchTrigger(World& world, Behaviour& receiver, const TriggerEvent& event);
// Pointer events from the input system to one of a behaviour's pointer hooks.
void dispatchPointer(World& world, Behaviour& receiver,
                     void (*BehaviourClass::*hook)(Behaviour&, const PointerEvent&),
                     const PointerEvent& event);

// Systems.
void addAnySystem(World& world, std::unique_ptr<System> system);
template <class T>
T& addSystem(World& world, std::unique_ptr<T> system) {
  T& added = *system;
  addAnySystem(world, std::move(system));
  return added;
}
// The first system, added or waiting to join, for which `cast` gives an address.
void* findSystem(const World& world, void* (*cast)(System&));
// The system of class T (or derived from it), or null.
template <class T>
T* systemOf(const World& world) {
  return static_cast<T*>(
      findSystem(world, [](System& system) -> void* { return dynamic_cast<T*>(&system); }));
}

}  // namespace eng
