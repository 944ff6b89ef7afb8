/*
 * Keeps the path tweens of a world alive and steps them; handles hold only weak references.
 * Killing just sets a flag: the entry stays until sweep() erases it at the end of a step, and
 * lookups and counts skip it meanwhile. Tweens started during a step wait in a second list, so the
 * list being walked does not grow under the loop.
 */
#include "engine/tween/path_tween_system.h"

#include <algorithm>

#include "engine/core/components.h"
#include "engine/core/world_handle.h"

namespace eng::path {

PathTweenSystem& PathTweenSystem::of(World& world) {
  if (PathTweenSystem* existing = eng::systemOf<PathTweenSystem>(world)) return *existing;
  return eng::addSystem(world, std::make_unique<PathTweenSystem>());
}

void PathTweenSystem::afterRoutines(World& world) {
  step(eng::timeOf(world).delta());
}

void PathTweenSystem::step(float seconds) {
  stepping_ = true;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    const std::shared_ptr<PathTweenState> tween = tweens_[i];  // kept while its callbacks run
    if (tween->killed) continue;
    Transform* target = tween->target.get();
    if (!target || target->gameObject().isDestroying()) {
      tween->killed = true;
      tween->done.complete();
      continue;
    }
    // A held tween's clock stands still, so it later goes on from the same place. A complete one
    // without autoKill stays listed until setStretch() clears `complete` and it runs again.
    if (tween->paused || tween->complete || !target->gameObject().activeInHierarchy()) continue;
    if (advance(*tween, *target, seconds) && tween->settings.autoKill) tween->killed = true;
  }
  stepping_ = false;
  sweep();
}

void PathTweenSystem::sweep() {
  std::erase_if(tweens_, [](const auto& t) { return t->killed; });
  // Newcomers join only after the walk, so their first step, which places the target, comes with
  // the next step() call.
  for (auto& tween : incoming_) tweens_.push_back(std::move(tween));
  incoming_.clear();
}

PathTween PathTweenSystem::start(Transform& target, Path path, const PathSettings& settings) {
  auto tween = std::make_shared<PathTweenState>();
  tween->target = Ref<Transform>(target);
  tween->targetId = target.id();
  tween->path = std::move(path);
  tween->settings = settings;
  tween->paused = settings.paused;
  // The whole path; this also rewinds the clock and opens the completion that waiters get.
  setStretch(*tween, -1, -1);
  (stepping_ ? incoming_ : tweens_).push_back(tween);
  return PathTween(tween);
}

template <class Fn>
void PathTweenSystem::forTarget(const Transform& target, Fn&& fn) {
  // Both lists, so that a tween started earlier in the same step is reached too.
  for (const auto* list : {&tweens_, &incoming_}) {
    for (const auto& tween : *list) {
      if (!tween->killed && tween->targetId == target.id()) fn(*tween);
    }
  }
}

void PathTweenSystem::pauseAll(const Transform& target) {
  forTarget(target, [](PathTweenState& t) { t.paused = true; });
}

void PathTweenSystem::playAll(const Transform& target) {
  forTarget(target, [](PathTweenState& t) { t.paused = false; });
}

void PathTweenSystem::killAll(const Transform& target) {
  forTarget(target, [](PathTweenState& t) {
    t.killed = true;
    t.done.complete();
  });
}

std::size_t PathTweenSystem::count(const Transform& target) const {
  std::size_t n = 0;
  for (const auto* list : {&tweens_, &incoming_}) {
    n += static_cast<std::size_t>(std::count_if(list->begin(), list->end(), [&](const auto& t) {
      return !t->killed && t->targetId == target.id();
    }));
  }
  return n;
}

std::size_t PathTweenSystem::count() const {
  std::size_t n = 0;
  for (const auto* list : {&tweens_, &incoming_}) {
    n += static_cast<std::size_t>(
        std::count_if(list->begin(), list->end(), [](const auto& t) { return !t->killed; }));
  }
  return n;
}

}  // namespace eng::path
