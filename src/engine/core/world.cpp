/*
 * Runs the frame loop of a game world and owns the objects, systems and scene state it works on. A
 * frame advances the clock, takes physics, first-frame calls, hooks, due calls and routines in a
 * fixed order, releases destroyed objects before rendering, and swaps scenes last. Destruction
 * goes in stages: ids are queued, their targets are marked while hooks still run, and one release
 * drops the raw pointers held in the world's lists before freeing. A process-wide stamp tells the
 * name and tag indexes when to rebuild. The free functions at the end forward to the current world
 * or to one passed in.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include "engine/core/configuration.h"
#include "engine/core/log.h"

namespace eng {
namespace {

// Live worlds in creation order; the last one is current. A world leaves the list when it is
// destroyed, whatever the order, so current() never names a destroyed world.
std::vector<World*>& liveWorlds() {
  // Built on first use, so a world created during static initialisation still finds the list
  // ready.
  static std::vector<World*> worlds;
  return worlds;
}
constexpr int kMaxPhysicsStepsPerFrame = 5;

}  // namespace

World::World(SceneRegistry scenes) : scenes_(std::move(scenes)) {
  liveWorlds().push_back(this);
  // Gives the world a stamp of at least 1. A new index entry starts at stamp 0, so its first
  // lookup always builds the list.
  identityChanged();
}

World::~World() {
  // Free objects while this world is still the current one: hooks may ask for it.
  for (auto& object : objects_) markForDestroy(*object);
  // Objects go before systems, because onHidden and onDestroyed hooks may still look a system up.
  // Objects kept across loads are freed here too: persistent_ matters only to unloadScene().
  releaseMarked();
  foundSystems_.clear();
  systems_.clear();
  pendingSystems_.clear();
  // Last, so that current() still answers while objects and systems are being torn down.
  std::erase(liveWorlds(), this);
}

World& World::current() {
  if (liveWorlds().empty()) throw std::logic_error("there is no live world");
  return *liveWorlds().back();
}
bool World::hasCurrent() {
  return !liveWorlds().empty();
}

// ---- The frame. ----

void World::frame(float unscaledDelta) {
  // The clock moves first because the steps below read it: due calls, routines and timed
  // destruction all compare against this frame's time.
  time_.advance(unscaledDelta);
  setLogFrame(time_.frameCount());

  // 1. Input and outside events.
  forEachSystem([&](System& s) { s.readInput(*this); });
  // 2. Fixed physics steps: physics-step hooks, one simulation step, contact and trigger events.
  runPhysicsSteps();
  // 3. First-frame calls, in scene order.
  runFirstFrameCalls();
  // 4. Per-frame calls.
  runFrameHooks(frameHooks_, "onFrame");
  // 5. Delayed and repeating calls that are due.
  runDueCalls();
  // 6. Routines.
  routines_.step(time_);
  // 7. Tweens, animation, navigation agents, audio.
  forEachSystem([&](System& s) { s.afterRoutines(*this); });
  // 8. After-frame calls.
  runFrameHooks(lateFrameHooks_, "onLateFrame");
  // 9. Deferred destruction.
  runDestroyQueue();
  // 10. Render.
  forEachSystem([&](System& s) { s.render(*this); });
  // Between frames: a requested scene replaces the current one.
  performSceneLoad();
}

// Turns variable frame time into whole fixed steps and carries the remainder over. With 2.5 steps
// accumulated, two run and half a step waits for the next frame. With 7.5 accumulated, five run,
// 2.5 remain, and the cut below leaves one step owed, so the other 1.5 are lost.
void World::runPhysicsSteps() {
  physicsAccumulator_ += time_.delta_;
  int steps = 0;
  // The small tolerance lets a step run when rounding leaves the sum just short of a full step.
  // The accumulator may then end slightly below zero, which the next frame's delta makes up.
  while (physicsAccumulator_ >= Time::kPhysicsStep - 1e-9 && steps < kMaxPhysicsStepsPerFrame) {
    physicsAccumulator_ -= Time::kPhysicsStep;
    ++steps;
    // The flag covers both the hooks and the systems' simulation, and is cleared after each step
    // so that the rest of the frame runs outside physics.
    time_.inPhysicsStep_ = true;
    runFrameHooks(physicsHooks_, "onPhysicsStep");
    forEachSystem([&](System& s) { s.physicsStep(*this, Time::kPhysicsStep); });
    time_.inPhysicsStep_ = false;
  }
  // A long frame drops the steps it could not take rather than spiralling.
  if (steps == kMaxPhysicsStepsPerFrame) {
    physicsAccumulator_ = std::min(physicsAccumulator_, static_cast<double>(Time::kPhysicsStep));
  }
}

void World::runFirstFrameCalls() {
  if (startQueue_.empty()) return;
  // Behaviours created by these calls start next frame.
  std::vector<Behaviour*> due;
  // Swapping also leaves startQueue_ free to take new entries while the loop walks its own list.
  // Behaviours that aren't ready go back into it with inStartQueue_ still set.
  due.swap(startQueue_);
  for (Behaviour* behaviour : due) {
    if (behaviour->isDestroying()) {
      behaviour->inStartQueue_ = false;
      continue;
    }
    if (!behaviour->isActiveAndEnabled()) {
      startQueue_.push_back(behaviour);  // starts on the first frame it is enabled and active
      continue;
    }
    behaviour->inStartQueue_ = false;
    // Set before the hook runs, so a behaviour whose onFirstFrame throws still counts as started:
    // it gets its per-frame hooks and isn't started a second time.
    behaviour->started_ = true;
    if (auto hook = behaviour->behaviourClass().onFirstFrame) {
      guarded(*behaviour, "onFirstFrame", [&] { hook(*behaviour); });
    }
  }
}

// A hook that fails the same way every frame (a stored value that names nothing, a reference
// never set) is logged the first time only; each frame still skips the rest of it.
void World::runFrameHooks(HookList& list, std::string_view name) {
  // A behaviour's per-frame hooks wait until it has started, and stop as soon as it is hidden or
  // marked for destruction, even when that happens earlier in the same frame.
  list.run([](const Behaviour& b) { return b.started_ && b.live_ && !b.isDestroying(); },
           [&](Behaviour& b, HookList::Hook hook) {
             const SlowHookTimer timer(slowHookMs_, b, name);
             try {
               hook(b);
             } catch (const std::exception& e) {
               if (firstReport(b, name, e.what())) logGuardFailure(b, name, e.what());
             }
           });
}

// The hook name is part of the key, so the same message from onFrame and onLateFrame is logged
// once for each. A hook that later fails with a different message is logged again. The entries go
// when the behaviour is marked for destruction.
bool World::firstReport(const Behaviour& behaviour, std::string_view hook, const char* what) {
  std::string failure = std::string(hook) + ": " + what;
  return reportedFailures_[behaviour.id()].insert(std::move(failure)).second;
}

void World::runDueCalls() {
  calls_.runDue(time_.time(), time_.frameCount(), [&](const CallScheduler::Call& call) {
    // Calls hold an id rather than a pointer, so a target freed in the meantime resolves to null
    // and the call is skipped. The cast relies on calls being scheduled for behaviours only.
    auto* target = static_cast<Behaviour*>(Object::resolve(call.target));
    if (!target || target->isDestroying()) return;
    const NamedMethod& method = target->behaviourClass().methods[call.method];
    guarded(*target, method.name, [&] {
      // A named method may return a routine. Invoking it only yields the routine; it is handed to
      // the runner here, and dropped if the object is inactive by then.
      Routine routine = method.invoke(*target, MessageArg{});
      if (routine.valid() && target->gameObject().activeInHierarchy()) {
        routines_.start(*target, std::move(routine), method.name, time_);
      }
    });
  });
}

// ---- Systems. ----

void World::addSystemErased(std::unique_ptr<System> system) {
  pendingSystems_.push_back(std::move(system));
  // A cached lookup may hold null for the very type being added, so the cache has to go even while
  // the system is still pending.
  foundSystems_.clear();
  // Joining sorts systems_, which would make a running walk skip or repeat a system. During a walk
  // the new system waits, and the outermost forEachSystem() joins it at the end.
  if (walkingSystems_ == 0) joinPendingSystems();
}

void World::joinPendingSystems() {
  if (pendingSystems_.empty()) return;
  for (auto& system : pendingSystems_) systems_.push_back(std::move(system));
  pendingSystems_.clear();
  foundSystems_.clear();
  // Stable, so systems with equal order() run in the order they were added.
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

// ---- Lifecycle. ----

void World::registerBehaviour(Behaviour& behaviour) {
  // Only classes that define a hook enter its list, so behaviours without one cost nothing in that
  // step.
  const BehaviourClass& cls = behaviour.behaviourClass();
  if (cls.onFrame) frameHooks_.add(behaviour, cls.onFrame);
  if (cls.onLateFrame) lateFrameHooks_.add(behaviour, cls.onLateFrame);
  if (cls.onPhysicsStep) physicsHooks_.add(behaviour, cls.onPhysicsStep);
}

void World::created(Behaviour& behaviour) {
  // Set before onCreate, so a behaviour whose onCreate throws still gets onDestroyed and is still
  // queued for its first frame.
  behaviour.created_ = true;
  behaviour.inStartQueue_ = true;
  startQueue_.push_back(&behaviour);
  if (auto hook = behaviour.behaviourClass().onCreate) {
    guarded(behaviour, "onCreate", [&] { hook(behaviour); });
  }
}

void World::shownChanged(Behaviour& behaviour, bool live) {
  const BehaviourClass& cls = behaviour.behaviourClass();
  if (auto hook = live ? cls.onShown : cls.onHidden) {
    guarded(behaviour, live ? "onShown" : "onHidden", [&] { hook(behaviour); });
  }
}

void World::dispatchContact(Behaviour& receiver, const ContactEvent& event) {
  // Tests only for destruction, not for being live: a disabled behaviour still receives contacts,
  // unlike the pointer events below.
  if (auto hook = receiver.behaviourClass().onContactBegin; hook && !receiver.isDestroying()) {
    guarded(receiver, "onContactBegin", [&] { hook(receiver, event); });
  }
}

void World::dispatchTrigger(Behaviour& receiver, const TriggerEvent& event) {
  if (auto hook = receiver.behaviourClass().onTriggerEnter; hook && !receiver.isDestroying()) {
    guarded(receiver, "onTriggerEnter", [&] { hook(receiver, event); });
  }
}

void World::dispatchPointer(Behaviour& receiver,
                            void (*BehaviourClass::*hook)(Behaviour&, const PointerEvent&),
                            const PointerEvent& event) {
  const BehaviourClass& cls = receiver.behaviourClass();
  // The member pointer picks which pointer hook of the class to call, so one function serves them
  // all. Failures are logged under the shared name "pointer", not the hook's own.
  if (auto fn = cls.*hook; fn && receiver.live_) {
    guarded(receiver, "pointer", [&] { fn(receiver, event); });
  }
}

void World::logGuardFailure(const Behaviour& behaviour, std::string_view callback,
                            const char* what) const {
  logError(behaviour.typeName() + "." + std::string(callback) + " on '" +
           behaviour.gameObject().name() + "': " + what);
}

// ---- Objects. ----

void World::identityChanged() {
  // One counter for the process, so a world never repeats a stamp another world showed.
  static std::atomic<std::uint64_t> lastStamp{0};
  identityStamp_ = ++lastStamp;
}

GameObject& World::createObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  // The reference is to the heap object, so it stays valid when objects_ grows.
  GameObject& object = *objects_.back();
  object.sequence_ = nextSequence_++;
  identityChanged();
  if (parent) {
    object.transform().setParent(parent, false);
  } else {
    // A root has no setParent() call to settle its active state, so it is done here.
    object.refreshActive(true);
  }
  return object;
}

// With a delay of 2 at time 10 the id is filed under 12 and handled on the first frame whose time
// reaches 12. Zero or a negative delay uses the queue for the next destruction step. Queuing one
// object twice does no harm, since marking returns early the second time.
void World::destroy(GameObject& object, float delay) {
  if (delay > 0) {
    timedDestroys_.emplace(time_.time() + delay, object.id());
    return;
  }
  destroyQueue_.push_back(object.id());
}

void World::destroy(Component& component, float delay) {
  // Code throughout the world asks an object for its transform, so the transform must live as long
  // as the object does.
  if (&component == &component.gameObject().transform()) {
    logError("destroy: a transform goes only with its object '" + component.gameObject().name() +
             "'");
    return;
  }
  if (delay > 0) {
    timedDestroys_.emplace(time_.time() + delay, component.id());
    return;
  }
  destroyQueue_.push_back(component.id());
}

void World::keepAcrossLoads(GameObject& object) {
  Transform& transform = object.transform();
  // unloadScene() tests persistent_ on roots only, and marking a root takes its whole subtree. A
  // kept object must therefore be a root, and if it is later put under an object that isn't kept,
  // it goes with that one.
  if (transform.parent()) transform.setParent(nullptr, true);
  persistent_.insert(object.id());
}

GameObject* World::find(std::string_view name) const {
  for (const auto& object : objects_) {
    if (object->activeInHierarchy() && !object->isDestroying() && object->name() == name) {
      return object.get();
    }
  }
  return nullptr;
}

// Returns a cached list that is rebuilt only when the stamp has moved on. A key that matches
// nothing gets an empty list, so repeated misses are cheap too. The reference stays valid, but its
// contents may be replaced by a later lookup of the same key, so copy the list before creating or
// renaming objects while walking it.
const std::vector<GameObject*>& World::indexed(Index& index, std::string_view key,
                                               const std::string& (GameObject::*field)()
                                                   const) const {
  auto entry = index.find(key);
  if (entry == index.end()) entry = index.emplace(std::string(key), Indexed{}).first;
  Indexed& list = entry->second;
  if (list.stamp != identityStamp_) {
    list.stamp = identityStamp_;
    list.objects.clear();
    for (const auto& object : objects_) {
      if (((*object).*field)() == key) list.objects.push_back(object.get());
    }
  }
  return list.objects;
}

const std::vector<GameObject*>& World::objectsTagged(std::string_view tag) const {
  return indexed(tagged_, tag, &GameObject::tag);
}

const std::vector<GameObject*>& World::objectsNamed(std::string_view name) const {
  return indexed(named_, name, &GameObject::name);
}

GameObject* World::findWithTag(std::string_view tag) const {
  for (GameObject* object : objectsTagged(tag)) {
    // Tested on each call because the index holds inactive and dying objects as well, and changes
    // of activity don't renew the stamp.
    if (object->activeInHierarchy() && !object->isDestroying()) return object;
  }
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (GameObject* object : objectsTagged(tag)) {
    if (object->activeInHierarchy() && !object->isDestroying()) found.push_back(object);
  }
  return found;
}

// ---- Destruction. ----

void World::markForDestroy(GameObject& object) {
  // Also ends the recursion when a hook or a second queue entry reaches an object already being
  // marked.
  if (object.destroying_) return;
  // Hidden first, so behaviours see onHidden before onDestroyed.
  object.destroying_ = true;
  anyMarked_ = true;
  // A copy, because hooks run during the loop and may change the child list. Children are marked
  // completely, onDestroyed included, before this object is hidden.
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) markForDestroy(child->gameObject());
  object.refreshActive(false);
  for (auto& component : object.components_) {
    if (!component->destroying_) markForDestroy(*component);
  }
}

void World::markForDestroy(Component& component) {
  if (component.destroying_) return;
  component.refreshLive();  // not live once destroying
  component.destroying_ = true;
  component.refreshLive();
  anyMarked_ = true;
  if (component.type_->behaviour) {
    auto& behaviour = static_cast<Behaviour&>(component);
    // Pending calls and running routines end before onDestroyed, so neither outlives the
    // behaviour's last hook.
    calls_.cancel(behaviour.id());
    routines_.stopAll(behaviour);
    // A behaviour that never went through created() gets no onDestroyed, which keeps the two hooks
    // paired.
    if (behaviour.created_) {
      if (auto hook = behaviour.behaviourClass().onDestroyed) {
        guarded(behaviour, "onDestroyed", [&] { hook(behaviour); });
      }
    }
    reportedFailures_.erase(behaviour.id());
  }
}

void World::runDestroyQueue() {
  // The map is sorted by due time, so the loop can stop at the first entry still in the future.
  while (!timedDestroys_.empty() && timedDestroys_.begin()->first <= time_.time()) {
    destroyQueue_.push_back(timedDestroys_.begin()->second);
    timedDestroys_.erase(timedDestroys_.begin());
  }
  // onDestroyed hooks may queue more, so drain until empty.
  while (!destroyQueue_.empty()) {
    std::vector<ObjectId> queue;
    // Swapped out so that destroy() calls made by hooks fill a fresh queue instead of growing the
    // one being walked.
    queue.swap(destroyQueue_);
    for (ObjectId id : queue) {
      Object* target = Object::resolve(id);
      if (auto* object = dynamic_cast<GameObject*>(target)) {
        markForDestroy(*object);
      } else if (auto* component = dynamic_cast<Component*>(target)) {
        markForDestroy(*component);
      }
    }
  }
  // Nothing is freed until the queue is empty, so objects marked in earlier passes can still be
  // used by the hooks of later ones.
  releaseMarked();
}

// Frees everything marked so far. The order matters: the hook lists, start queue and routines let
// go first, then components detach, then transforms unlink, and only then is memory freed.
void World::releaseMarked() {
  if (!anyMarked_) return;
  anyMarked_ = false;
  frameHooks_.purge();
  lateFrameHooks_.purge();
  physicsHooks_.purge();
  std::erase_if(startQueue_, [](const Behaviour* b) { return b->isDestroying(); });
  routines_.collect();
  // Components of surviving objects first, then whole objects, children before parents.
  for (auto& object : objects_) {
    if (object->destroying_) continue;
    auto& components = object->components_;
    for (auto& component : components) {
      if (component->destroying_) component->onDetach();
    }
    std::erase_if(components, [](const auto& c) { return c->destroying_; });
  }
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    GameObject& object = **it;
    if (!object.destroying_) continue;
    for (auto& component : object.components_) component->onDetach();
    persistent_.erase(object.id());
  }
  // Unlink whole subtrees before freeing, so no transform touches a freed neighbour.
  for (auto& object : objects_) {
    if (object->destroying_) object->transform().unlinkForRelease();
  }
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    // Leaves empty slots, which the last line removes in one pass. Erasing here would disturb the
    // reverse walk.
    if ((*it)->destroying_) it->reset();
  }
  // The indexes hold raw pointers, so the stamp must change whenever an object is freed. Removing
  // only components leaves names and tags alone and keeps the stamp.
  if (std::erase_if(objects_, [](const auto& object) { return !object; }) > 0) identityChanged();
}

// ---- Scenes. ----

bool World::loadScene(std::string_view name) {
  const SceneEntry* entry = scenes_.byName(name);
  if (!entry) {
    logError("loadScene: there is no scene named '" + std::string(name) + "'");
    return false;
  }
  // A later request in the same frame replaces an earlier one, while a request for an unknown
  // scene leaves the earlier one standing.
  pendingScene_ = entry;
  return true;
}

bool World::loadScene(int buildIndex) {
  const SceneEntry* entry = scenes_.byIndex(buildIndex);
  if (!entry) {
    logError("loadScene: there is no scene with build index " + std::to_string(buildIndex));
    return false;
  }
  pendingScene_ = entry;
  return true;
}

bool World::loadSceneNow(std::string_view name) {
  if (!loadScene(name)) return false;
  // Unlike loadScene(), this frees the old scene and builds the new one before returning.
  performSceneLoad();
  return true;
}

float World::sceneStreamingProgress(std::string_view name) const {
  return scenes_.byName(name) ? 1.0f : 0.0f;
}

void World::unloadScene() {
  for (auto& object : objects_) {
    if (!object->transform().parent() && !persistent_.contains(object->id())) {
      markForDestroy(*object);
    }
  }
  // Must come before the two sweeps below, which recognise a lost target by its id no longer
  // resolving.
  releaseMarked();
  // What was queued for objects kept across the load still happens; the rest went with the scene.
  const auto gone = [](ObjectId id) { return Object::resolve(id) == nullptr; };
  std::erase_if(destroyQueue_, gone);
  std::erase_if(timedDestroys_, [&](const auto& entry) { return gone(entry.second); });
}

void World::performSceneLoad() {
  if (!pendingScene_) return;
  const SceneEntry* entry = pendingScene_;
  // Cleared before any hook or build code runs, so a scene requested during the load isn't
  // overwritten but waits for the next swap.
  pendingScene_ = nullptr;
  unloadScene();
  // Set between unloading and building: onDestroyed hooks of the old scene still see its name,
  // while code run by the build sees the new one.
  activeScene_ = entry;
  logInfo("scene: loading '" + entry->name + "'");
  if (entry->build) entry->build(*this);
  logConfigurationProblems(*this);
  // Systems hear of the scene only once its objects exist.
  forEachSystem([&](System& s) { s.sceneLoaded(*this); });
}

// ---- Free functions for game code. ----

World& world() {
  // Looked up on each call, so the functions from here to the two destroy() overloads switch
  // worlds when a newer one is created or the latest dies. With no live world they throw.
  return World::current();
}
const Time& time() {
  return World::current().time();
}
GameObject* find(std::string_view name) {
  return World::current().find(name);
}
GameObject* findWithTag(std::string_view tag) {
  return World::current().findWithTag(tag);
}
std::vector<GameObject*> findAllWithTag(std::string_view tag) {
  return World::current().findAllWithTag(tag);
}
GameObject& instantiate(const GameObject& original, Transform* parent) {
  return World::current().instantiate(original, parent);
}
GameObject& instantiate(const GameObject& original, vec3 position, quat rotation,
                        Transform* parent) {
  return World::current().instantiate(original, position, rotation, parent);
}
void destroy(GameObject& object, float delay) {
  // The object should belong to the current world: the delay uses that world's clock, and
  // releaseMarked() walks only its own objects.
  World::current().destroy(object, delay);
}
void destroy(Component& component, float delay) {
  World::current().destroy(component, delay);
}
GameObject& createObject(World& world, std::string name, Transform* parent) {
  return world.createObject(std::move(name), parent);
}

// ---- Free functions for holders of a world. ----

void WorldDeleter::operator()(World* world) const {
  // Defined here, where World is complete, so that holders of a WorldHandle can destroy one
  // knowing only its declaration.
  delete world;
}
WorldHandle makeWorld(SceneRegistry scenes) {
  return WorldHandle(new World(std::move(scenes)));
}
bool hasCurrentWorld() {
  return World::hasCurrent();
}
GameObject* find(const World& world, std::string_view name) {
  return world.find(name);
}
GameObject* findWithTag(const World& world, std::string_view tag) {
  return world.findWithTag(tag);
}
std::vector<GameObject*> findAllWithTag(const World& world, std::string_view tag) {
  return world.findAllWithTag(tag);
}
GameObject& instantiate(World& world, const GameObject& original, Transform* parent) {
  return world.instantiate(original, parent);
}
GameObject& instantiate(World& world, const GameObject& original, vec3 position, quat rotation,
                        Transform* parent) {
  return world.instantiate(original, position, rotation, parent);
}
void destroy(World& world, GameObject& object, float delay) {
  world.destroy(object, delay);
}
void destroy(World& world, Component& component, float delay) {
  world.destroy(component, delay);
}
void frame(World& world, float unscaledDelta) {
  world.frame(unscaledDelta);
}
Time& timeOf(World& world) {
  return world.time();
}
const Time& timeOf(const World& world) {
  return world.time();
}
void setSlowHookThreshold(World& world, double milliseconds) {
  world.setSlowHookThreshold(milliseconds);
}
const SceneRegistry& scenes(const World& world) {
  return world.scenes();
}
bool loadSceneNow(World& world, std::string_view name) {
  return world.loadSceneNow(name);
}
bool loadScene(World& world, std::string_view name) {
  return world.loadScene(name);
}
bool loadScene(World& world, int buildIndex) {
  return world.loadScene(buildIndex);
}
const SceneEntry* activeScene(const World& world) {
  return world.activeScene();
}
std::string activeSceneName(const World& world) {
  return world.activeSceneName();
}
float sceneStreamingProgress(const World& world, std::string_view name) {
  return world.sceneStreamingProgress(name);
}
bool sceneLoadPending(const World& world) {
  return world.sceneLoadPending();
}
const std::vector<std::unique_ptr<GameObject>>& objects(const World& world) {
  return world.objects();
}
void keepAcrossLoads(World& world, GameObject& object) {
  world.keepAcrossLoads(object);
}
std::uint64_t identityStamp(const World& world) {
  return world.identityStamp();
}
const std::vector<GameObject*>& objectsNamed(const World& world, std::string_view name) {
  return world.objectsNamed(name);
}
void guarded(World& world, const Behaviour& behaviour, std::string_view callback,
             const std::function<void()>& body) {
  // World::guarded() is a template and needs the full class; std::function carries the body across
  // for callers that only see the declaration.
  world.guarded(behaviour, callback, body);
}
void dispatchContact(World& world, Behaviour& receiver, const ContactEvent& event) {
  world.dispatchContact(receiver, event);
}
void dispatchTrigger(World& world, Behaviour& receiver, const TriggerEvent& event) {
  world.dispatchTrigger(receiver, event);
}
void dispatchPointer(World& world, Behaviour& receiver,
                     void (*BehaviourClass::*hook)(Behaviour&, const PointerEvent&),
                     const PointerEvent& event) {
  world.dispatchPointer(receiver, hook, event);
}
void addAnySystem(World& world, std::unique_ptr<System> system) {
  world.addSystemErased(std::move(system));
}
// Caches by the address of `cast`, which stands for the wanted type: systemOf() passes a different
// function for each T. A miss is stored as null and not searched again until a system is added.
void* findSystem(const World& world, void* (*cast)(System&)) {
  for (const auto& [known, found] : world.foundSystems_) {
    if (known == cast) return found;
  }
  const auto search = [&]() -> void* {
    // Joined systems come first, in their running order, then those waiting, so a system added
    // during a walk can be found at once.
    for (const auto* systems : {&world.systems_, &world.pendingSystems_}) {
      for (const auto& system : *systems) {
        if (void* found = cast(*system)) return found;
      }
    }
    return nullptr;
  };
  return world.foundSystems_.emplace_back(cast, search()).second;
}

}  // namespace eng
