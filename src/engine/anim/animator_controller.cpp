/*
 * Collects parameters, states and transitions in the order they are added, which is also the order
 * of their indices. The builder calls return the object they changed, so they can be chained.
 * Names are stored unchecked; an Animator resolves them when it links.
 */
#include "engine/anim/animator_controller.h"

namespace eng {

// The actual value is the left side: Greater with value 3 holds for 4 but not for 3.
bool AnimatorCondition::holds(int actual) const {
  switch (compare) {
    case AnimatorCompare::Equals:
      return actual == value;
    case AnimatorCompare::NotEquals:
      return actual != value;
    case AnimatorCompare::Greater:
      return actual > value;
    case AnimatorCompare::Less:
      return actual < value;
  }
  return false;
}

AnimatorTransition& AnimatorTransition::when(std::string parameter, AnimatorCompare compare,
                                             int value) {
  // Each call adds one more condition, while a second onTrigger() replaces the first.
  conditions.push_back(AnimatorCondition{std::move(parameter), compare, value});
  return *this;
}

AnimatorTransition& AnimatorTransition::onTrigger(std::string name) {
  trigger = std::move(name);
  return *this;
}

AnimatorTransition& AnimatorTransition::over(float seconds) {
  duration = seconds;
  return *this;
}

AnimatorTransition& AnimatorTransition::afterExitTime(float normalized) {
  exitTime = normalized;
  return *this;
}

AnimatorTransition& AnimatorTransition::allowSelf() {
  toSelf = true;
  return *this;
}

AnimatorController& AnimatorController::addInteger(std::string name, int initial) {
  parameters_.push_back(AnimatorParameter{std::move(name), false, initial});
  return *this;
}

AnimatorController& AnimatorController::addTrigger(std::string name) {
  parameters_.push_back(AnimatorParameter{std::move(name), true, 0});
  return *this;
}

AnimatorController& AnimatorController::addState(std::string name, ClipPtr clip, bool loop,
                                                 float speed) {
  states_.push_back(AnimatorStateDef{std::move(name), std::move(clip), loop, speed});
  return *this;
}

AnimatorTransition& AnimatorController::addTransition(std::string from, std::string to) {
  AnimatorTransition& t = transitions_.emplace_back();
  t.from = std::move(from);
  t.to = std::move(to);
  return t;
}

int AnimatorController::stateIndex(std::string_view name) const {
  // With duplicate names the first state is found.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::defaultStateIndex() const {
  if (states_.empty()) return -1;
  // An unknown default name falls back to state 0, just as an unset one does; -1 is returned only
  // when there are no states.
  const int named = defaultState_.empty() ? -1 : stateIndex(defaultState_);
  return named >= 0 ? named : 0;
}

}  // namespace eng
