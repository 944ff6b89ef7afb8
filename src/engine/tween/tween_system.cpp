/*
 * Steps a world's tweens and keeps them findable by object. start puts a tween in tweens_, or in
 * incoming_ during a step, and a raw pointer to it in byObject_. advance then takes it through its
 * delay, begin, takeover and apply, up to finish. Ending a tween only marks it and completes its
 * handle; the sweep after each step removes the marked ones and lets the incoming ones in.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"

namespace eng::tween {
namespace {

// Frame times add up with rounding error; a tween this close to its end is at its end.
constexpr double kEndSlack = 1e-6;

struct Phase {
  float fraction = 0;  // of the way from start to end, before easing
  bool finished = false;
};

Phase phaseAt(const TweenState& tween, double active) {
  // This also guards the division below: a duration of zero or less is finished on its first
  // active step, whatever the loop type.
  if (tween.duration <= 0) return {1, true};
  const double cycles = active / tween.duration;
  switch (tween.loop) {
    case LoopType::none:
      if (active >= tween.duration - kEndSlack) return {1, true};
      return {static_cast<float>(cycles), false};
    case LoopType::loop:
      return {static_cast<float>(cycles - std::floor(cycles)), false};
    case LoopType::pingPong: {
      const double whole = std::floor(cycles);
      const float part = static_cast<float>(cycles - whole);
      // Odd cycles run backwards: with a duration of 2, an active time of 2.5 is 1.25 cycles, so
      // whole is 1, part is 0.25 and the fraction is 0.75.
      const bool back = std::fmod(whole, 2.0) != 0;
      return {back ? 1 - part : part, false};
    }
  }
  return {1, true};
}

void end(TweenState& tween) {
  // Marked first, so whatever complete() sets off already finds the tween ended.
  tween.ended = true;
  tween.done.complete();
}

}  // namespace

TweenSystem& TweenSystem::of(World& world) {
  if (TweenSystem* existing = eng::systemOf<TweenSystem>(world)) return *existing;
  return eng::addSystem(world, std::make_unique<TweenSystem>());
}

void TweenSystem::afterRoutines(World& world) {
  step(eng::timeOf(world).delta());
}

void TweenSystem::step(float seconds) {
  // While this is set, start leaves tweens_ alone; the loop reads size() on each turn and would
  // otherwise step new tweens in the same call.
  stepping_ = true;
  // Index loop: callbacks may start tweens (they wait in incoming_) or stop some (marked ended).
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    TweenState& tween = *tweens_[i];
    if (!tween.ended) advance(tween, seconds);
  }
  stepping_ = false;
  sweep();
}

void TweenSystem::advance(TweenState& tween, float seconds) {
  GameObject* object = tween.object.get();
  if (!object || object->isDestroying()) {
    end(tween);
    return;
  }
  if (!object->activeInHierarchy()) return;
  if (tween.fresh) {
    tween.fresh = false;
  } else {
    tween.clock += seconds;
  }
  const double active = tween.clock - tween.delay;
  if (active < 0) return;
  if (!tween.begun) {
    begin(tween, *object);
    // Rivals end before this tween writes, so one further down the list cannot write over it in
    // the same step.
    takeOver(tween);
  }
  const Phase phase = phaseAt(tween, active);
  apply(tween, *object, ease(tween.ease, phase.fraction));
  if (phase.finished) finish(tween, *object);
}

void TweenSystem::takeOver(TweenState& tween) {
  const auto found = byObject_.find(tween.objectId);
  if (found == byObject_.end()) return;
  for (TweenState* other : found->second) {
    // Tweens still waiting out their delay are spared; they take over in their turn once they
    // begin.
    if (other != &tween && other->begun && !other->ended && conflicts(*other, tween)) end(*other);
  }
}

void TweenSystem::finish(TweenState& tween, GameObject& object) {
  // The tween is ended before the message goes out, so a receiver that counts the object's tweens
  // no longer finds this one.
  end(tween);
  if (tween.onComplete.empty()) return;
  GameObject* receiver = tween.onCompleteTarget.isSet() ? tween.onCompleteTarget.get() : &object;
  if (receiver) receiver->sendMessage(tween.onComplete);
}

void TweenSystem::sweep() {
  // The index holds raw pointers, so ended tweens must leave it before erase_if below lets go of
  // their states.
  for (const auto& tween : tweens_) {
    if (!tween->ended) continue;
    const auto entry = byObject_.find(tween->objectId);
    if (entry == byObject_.end()) continue;
    auto& list = entry->second;
    std::erase(list, tween.get());
    if (list.empty()) byObject_.erase(entry);
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->ended; });
  // A tween stopped while it waited here is moved over too; step skips it and the next sweep drops
  // it.
  for (auto& tween : incoming_) tweens_.push_back(std::move(tween));
  incoming_.clear();
}

Tween TweenSystem::start(GameObject& object, TweenState tween) {
  tween.object = Ref<GameObject>(object);
  tween.objectId = object.id();
  prepare(tween, object);
  auto state = std::make_shared<TweenState>(std::move(tween));
  // Indexed at once, even if the tween goes to incoming_, so stop and count see it before its
  // first step.
  byObject_[state->objectId].push_back(state.get());
  (stepping_ ? incoming_ : tweens_).push_back(state);
  return Tween(state);
}

void TweenSystem::stop(const GameObject& object) {
  const auto found = byObject_.find(object.id());
  if (found == byObject_.end()) return;
  for (TweenState* tween : found->second) {
    // The pointer stays in the list until the next sweep, which is why both counts leave out ended
    // tweens.
    if (!tween->ended) end(*tween);
  }
}

std::size_t TweenSystem::count(const GameObject& object) const {
  const auto found = byObject_.find(object.id());
  if (found == byObject_.end()) return 0;
  return static_cast<std::size_t>(std::count_if(found->second.begin(), found->second.end(),
                                                [](const TweenState* t) { return !t->ended; }));
}

std::size_t TweenSystem::count() const {
  std::size_t running = 0;
  for (const auto& list : {&tweens_, &incoming_}) {
    running += static_cast<std::size_t>(
        std::count_if(list->begin(), list->end(), [](const auto& t) { return !t->ended; }));
  }
  return running;
}

}  // namespace eng::tween
