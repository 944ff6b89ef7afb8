#pragma once
// The running game: every scene object, the frame loop, the clock, named calls, routines,
// deferred destruction, systems and scenes. Game code reaches the current world through the
// free functions of current_world.h; code that owns or steps a world, or plugs systems into it,
// through those of world_handle.h.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/call_scheduler.h"
#include "engine/core/current_world.h"
#include "engine/core/game_object.h"
#include "engine/core/hook_list.h"
#include "engine/core/routine_runner.h"
#include "engine/core/scene_registry.h"
#include "engine/core/slow_hook_timer.h"
#include "engine/core/system.h"
#include "engine/core/time.h"
#include "engine/core/world_handle.h"

namespace eng {

class World {
 public:
  explicit World(SceneRegistry scenes = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // The world game code talks to: the most recently created one that is still alive. Throws
  // std::logic_error when there is none.
  static World& current();
  static bool hasCurrent();

  // Runs one frame of `unscaledDelta` seconds; see the order in world.cpp.
  void frame(float unscaledDelta);

  Time& time() { return time_; }
  const Time& time() const { return time_; }

  // Objects.
  GameObject& createObject(std::string name, Transform* parent = nullptr);
  // Copies `original` with its subtree and components; references inside the subtree point to
  // the copies. The copy's root is named like the original plus "(Clone)".
  GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject& instantiate(const GameObject& original, vec3 position, quat rotation,
                          Transform* parent = nullptr);
  // Destruction happens at the end of the frame (or after `delay` seconds of scaled time).
  void destroy(GameObject& object, float delay = 0);
  void destroy(Component& component, float delay = 0);
  // Keeps a root object (or moves the object to the root) across scene loads.
  void keepAcrossLoads(GameObject& object);

  // Every object in scene order, including inactive ones; skip those being destroyed.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  GameObject* find(std::string_view name) const;  // first active object with that name
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // Changes whenever an object is created, renamed, retagged or released, so that an index of
  // objects by name or tag knows when it has to be built again. No two worlds of a process
  // ever show the same stamp.
  std::uint64_t identityStamp() const { return identityStamp_; }
  // The objects with this name in scene order, active or not, found again after any change of
  // identity (those being destroyed included).
  const std::vector<GameObject*>& objectsNamed(std::string_view name) const;

  // Scenes.
  const SceneRegistry& scenes() const { return scenes_; }
  // Takes effect between frames.
  bool loadScene(std::string_view name);
  bool loadScene(int buildIndex);
  // Loads now: used to start the first scene before the first frame.
  bool loadSceneNow(std::string_view name);
  const SceneEntry* activeScene() const { return activeScene_; }
  std::string activeSceneName() const { return activeScene_ ? activeScene_->name : ""; }
  // Scenes are built in memory, so a known scene is always fully streamed: 1, else 0.
  float sceneStreamingProgress(std::string_view name) const;
  bool sceneLoadPending() const { return pendingScene_ != nullptr; }

  // Systems: added and found through addSystem and systemOf (world_handle.h).

  // Called by physics and input systems; each hook call is guarded.
  void dispatchContact(Behaviour& receiver, const ContactEvent& event);
  void dispatchTrigger(Behaviour& receiver, const TriggerEvent& event);
  void dispatchPointer(Behaviour& receiver,
                       void (*BehaviourClass::*hook)(Behaviour&, const PointerEvent&),
                       const PointerEvent& event);

  // Named calls and routines; behaviours use the methods on Behaviour.
  CallScheduler& calls() { return calls_; }
  RoutineRunner& routines() { return routines_; }

  // Runs `body`; a missing reference (or any other exception) ends it with one log line naming
  // the behaviour and the callback.
  template <class Body>
  void guarded(const Behaviour& behaviour, std::string_view callback, Body&& body);

  // Hooks and named calls that take longer than this are logged, one warning each; 0 is off.
  void setSlowHookThreshold(double milliseconds) { slowHookMs_ = milliseconds; }
  double slowHookThreshold() const { return slowHookMs_; }

  std::size_t pendingDestroyCount() const { return destroyQueue_.size(); }

 private:
  friend class GameObject;
  friend class Component;
  friend class Behaviour;
  friend class Instantiator;
  friend void addAnySystem(World& world, std::unique_ptr<System> system);
  friend void* findSystem(const World& world, void* (*cast)(System&));

  // Systems added while a step walks them join once the walk is over.
  void addSystemErased(std::unique_ptr<System> system);
  template <class Step>
  void forEachSystem(Step&& step);
  void joinPendingSystems();

  // Frame steps.
  void runPhysicsSteps();
  void runFirstFrameCalls();
  void runFrameHooks(HookList& list, std::string_view name);
  void runDueCalls();
  void runDestroyQueue();
  void performSceneLoad();

  // Lifecycle, called by GameObject and Component.
  void registerBehaviour(Behaviour& behaviour);
  void created(Behaviour& behaviour);
  void shownChanged(Behaviour& behaviour, bool live);
  void markForDestroy(GameObject& object);
  void markForDestroy(Component& component);
  void releaseMarked();
  void unloadScene();
  void logGuardFailure(const Behaviour& behaviour, std::string_view callback,
                       const char* what) const;
  void identityChanged();
  // The objects with this tag in scene order, active or not, found again after any change of
  // identity.
  const std::vector<GameObject*>& objectsTagged(std::string_view tag) const;
  // An index of objects by tag or name: the list under `key`, brought up to date.
  struct Indexed {
    std::uint64_t stamp = 0;
    std::vector<GameObject*> objects;
  };
  using Index = std::map<std::string, Indexed, std::less<>>;
  const std::vector<GameObject*>& indexed(Index& index, std::string_view key,
                                          const std::string& (GameObject::*field)() const) const;
  // True the first time `behaviour`'s per-frame `hook` fails with `what`.
  bool firstReport(const Behaviour& behaviour, std::string_view hook, const char* what);

  SceneRegistry scenes_;
  const SceneEntry* activeScene_ = nullptr;
  const SceneEntry* pendingScene_ = nullptr;
  Time time_;
  double physicsAccumulator_ = 0;
  CallScheduler calls_;
  RoutineRunner routines_;
  HookList frameHooks_;
  HookList lateFrameHooks_;
  HookList physicsHooks_;
  std::vector<Behaviour*> startQueue_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::uint64_t nextSequence_ = 1;
  std::uint64_t identityStamp_ = 0;
  mutable Index tagged_, named_;
  std::vector<ObjectId> destroyQueue_;
  std::multimap<double, ObjectId> timedDestroys_;
  std::unordered_set<ObjectId, ObjectIdHash> persistent_;
  // Per-frame hook failures already logged, per behaviour ("hook: what").
  std::unordered_map<ObjectId, std::unordered_set<std::string>, ObjectIdHash> reportedFailures_;
  bool anyMarked_ = false;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<std::unique_ptr<System>> pendingSystems_;
  // What each system lookup found, by its cast: behaviours and components ask every frame, and
  // the answer changes only when a system is added.
  mutable std::vector<std::pair<void* (*)(System&), void*>> foundSystems_;
  int walkingSystems_ = 0;
  double slowHookMs_ = 0;
};

// ---- Templates. ----

template <class Body>
void World::guarded(const Behaviour& behaviour, std::string_view callback, Body&& body) {
  const SlowHookTimer timer(slowHookMs_, behaviour, callback);
  try {
    body();
  } catch (const std::exception& e) {
    logGuardFailure(behaviour, callback, e.what());
  }
}

template <class Step>
void World::forEachSystem(Step&& step) {
  ++walkingSystems_;
  for (std::size_t i = 0; i < systems_.size(); ++i) step(*systems_[i]);
  --walkingSystems_;
  if (walkingSystems_ == 0) joinPendingSystems();
}

}  // namespace eng
