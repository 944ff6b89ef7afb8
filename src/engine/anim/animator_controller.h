#pragma once
// The shape of a state machine, built once by content and shared by every rig that uses it:
// integer parameters and triggers, states bound to clips, and transitions between them.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace eng {

enum class AnimatorCompare { Equals, NotEquals, Greater, Less };

struct AnimatorCondition {
  std::string parameter;
  AnimatorCompare compare = AnimatorCompare::Equals;
  int value = 0;

  bool holds(int actual) const;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  std::string trigger;                        // when set, also needed, and consumed on firing
  float duration = 0.25f;                     // cross-fade seconds
  float exitTime = -1;  // when >= 0, the from-state must have played this share of its length
  bool toSelf = false;  // a from-any transition may restart the state it would enter

  AnimatorTransition& when(std::string parameter, AnimatorCompare compare, int value);
  AnimatorTransition& onTrigger(std::string name);
  AnimatorTransition& over(float seconds);
  AnimatorTransition& afterExitTime(float normalized);
  AnimatorTransition& allowSelf();

  bool fromAnyState() const { return from.empty(); }
};

struct AnimatorStateDef {
  std::string name;
  ClipPtr clip;
  bool loop = true;  // a state that does not loop holds its last pose
  float speed = 1;
};

struct AnimatorParameter {
  std::string name;
  bool trigger = false;
  int initial = 0;
};

class AnimatorController {
 public:
  AnimatorController& addInteger(std::string name, int initial = 0);
  AnimatorController& addTrigger(std::string name);
  // The first state added is the default one.
  AnimatorController& addState(std::string name, ClipPtr clip, bool loop = true, float speed = 1);
  void setDefaultState(std::string name) { defaultState_ = std::move(name); }
  AnimatorTransition& addTransition(std::string from, std::string to);
  AnimatorTransition& addAnyStateTransition(std::string to) {
    return addTransition("", std::move(to));
  }

  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorStateDef>& states() const { return states_; }
  const std::deque<AnimatorTransition>& transitions() const { return transitions_; }
  // -1 when unknown.
  int stateIndex(std::string_view name) const;
  int defaultStateIndex() const;

 private:
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorStateDef> states_;
  std::deque<AnimatorTransition> transitions_;  // builders keep references to earlier ones
  std::string defaultState_;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace eng
