/*
 * Runs one state machine per rig on top of a ClipMixer. Building copies the controller's
 * parameters into values_ and gives the mixer one state per controller state, and linking turns
 * the names in transitions into indices. Each step enters the default state if none is current,
 * fires at most one transition and then advances the mixer. While settled_ is set the transition
 * check is skipped, so code that changes a value or the state has to clear it.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/core/current_world.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"

namespace eng {
namespace {

// States without a clip hold the pose they were entered with.
const ClipPtr& emptyClip() {
  static const ClipPtr clip = std::make_shared<AnimationClip>("", WrapMode::ClampForever);
  return clip;
}

}  // namespace

Animator::Animator(ControllerPtr controller) {
  setController(std::move(controller));
}

Animator::Animator(const Animator& other)
    : Component(other),
      Member(other),
      speed_(other.speed_),
      applyRootMotion_(other.applyRootMotion_),
      keepStateOnDisable_(other.keepStateOnDisable_),
      drawnOnly_(other.drawnOnly_) {
  // Only the settings are copied. Values and mixer states are rebuilt from the shared controller,
  // so the copy begins in the default state even if the original is in mid-fade.
  setController(other.controller_);
}

void Animator::setController(ControllerPtr controller) {
  controller_ = std::move(controller);
  build();
}

void Animator::build() {
  mixer_.clear();
  values_.clear();
  current_ = -1;
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters()) {
    values_.push_back(Value{p.name, p.trigger, p.initial, p.initial});
  }
  // Names used by transitions count as declared, so a controller cannot refer to a parameter
  // that game code is then unable to set.
  auto declare = [&](const std::string& name, bool trigger) {
    // The first declaration of a name fixes its kind: a name already known as an integer is not
    // added again as a trigger, and setTrigger() on it only logs.
    if (!name.empty() && !find(name)) values_.push_back(Value{name, trigger, 0, 0});
  };
  for (const AnimatorTransition& t : controller_->transitions()) {
    for (const AnimatorCondition& c : t.conditions) declare(c.parameter, false);
    declare(t.trigger, true);
  }
  for (const AnimatorStateDef& def : controller_->states()) {
    // current_ indexes both the controller's states and the mixer's, so the order must match. The
    // mixer replaces a state of the same name, so this relies on unique state names.
    AnimationState& s = mixer_.add(def.name, def.clip ? def.clip : emptyClip());
    // Unlike Once, ClampForever keeps a state playing and its time growing past the end, which
    // transitions waiting for an exit time depend on.
    s.setWrapMode(def.loop ? WrapMode::Loop : WrapMode::ClampForever);
    s.setSpeed(def.speed);
  }
  link();
}

void Animator::link() {
  settled_ = false;
  links_.clear();
  anyStateLinks_.clear();
  linksFrom_.clear();
  timedFrom_.clear();
  anyStateTimed_ = false;
  if (!controller_) return;
  const auto indexOf = [&](const std::string& name) {
    const Value* v = find(name);
    return v ? static_cast<int>(v - values_.data()) : -1;
  };
  for (const AnimatorTransition& t : controller_->transitions()) {
    Link l;
    // Points into the controller's deque: controller_ keeps it alive, and appending to a deque
    // leaves references to its elements valid.
    l.def = &t;
    if (!t.fromAnyState()) {
      const int from = controller_->stateIndex(t.from);
      // stateIndex() gives -1 for an unknown name, which is also kAnyState. Without kNoState a
      // misspelt from-state would make the transition fire from everywhere.
      l.from = from >= 0 ? from : kNoState;
    }
    l.to = controller_->stateIndex(t.to);
    for (const AnimatorCondition& c : t.conditions)
      l.conditions.emplace_back(indexOf(c.parameter), c);
    if (!t.trigger.empty()) l.trigger = indexOf(t.trigger);
    links_.push_back(std::move(l));
  }
  linksFrom_.resize(controller_->states().size());
  for (std::size_t i = 0; i < links_.size(); ++i) {
    const int from = links_[i].from;
    const bool timed = links_[i].def->exitTime >= 0;
    if (from == kAnyState) {
      anyStateLinks_.push_back(static_cast<int>(i));
      anyStateTimed_ = anyStateTimed_ || timed;
    } else if (from >= 0 && static_cast<std::size_t>(from) < linksFrom_.size()) {
      linksFrom_[static_cast<std::size_t>(from)].push_back(static_cast<int>(i));
      if (timed) timedFrom_.push_back(from);
    }
  }
}

void Animator::reset() {
  settled_ = false;
  // With no current state, the next animate() enters the default one without a fade.
  current_ = -1;
  mixer_.stopAll();
  for (Value& v : values_) v.value = v.initial;
}

// ---- Parameters. ----

const Animator::Value* Animator::find(std::string_view name) const {
  for (const Value& v : values_) {
    if (v.name == name) return &v;
  }
  return nullptr;
}

Animator::Value* Animator::value(std::string_view name, bool trigger, const char* action) {
  Value* v = const_cast<Value*>(find(name));
  if (v && v->trigger == trigger) return v;
  // A name of the wrong kind counts as missing. Each name is logged once per animator, whichever
  // call used it first, so a call repeated every frame does not flood the log.
  if (std::find(reportedMissing_.begin(), reportedMissing_.end(), name) == reportedMissing_.end()) {
    reportedMissing_.emplace_back(name);
    logWarning("anim: [" + std::string(action) + "] '" + gameObject().name() + "' has no " +
               (trigger ? "trigger '" : "integer parameter '") + std::string(name) + "'");
  }
  return nullptr;
}

void Animator::setInteger(std::string_view name, int v) {
  if (Value* p = value(name, false, "setInteger")) changeValue(*p, v);
}

void Animator::changeValue(Value& value, int v) {
  value.value = v;
  settled_ = false;
}

int Animator::getInteger(std::string_view name) const {
  const Value* p = find(name);
  return p && !p->trigger ? p->value : 0;
}

void Animator::setTrigger(std::string_view name) {
  if (Value* p = value(name, true, "setTrigger")) changeValue(*p, 1);
}

void Animator::resetTrigger(std::string_view name) {
  if (Value* p = value(name, true, "resetTrigger")) changeValue(*p, 0);
}

bool Animator::isTriggerSet(std::string_view name) const {
  const Value* p = find(name);
  return p && p->trigger && p->value != 0;
}

// ---- States. ----

std::string_view Animator::currentState() const {
  return current_ >= 0 ? std::string_view(controller_->states()[current_].name) : "";
}

const AnimationState* Animator::currentStateInfo() const {
  return current_ >= 0 ? &mixer_.states()[current_] : nullptr;
}

void Animator::crossFade(std::string_view state, float fade) {
  const int index = controller_ ? controller_->stateIndex(state) : -1;
  if (index < 0) {
    logWarning("anim: [crossFade] '" + gameObject().name() + "' has no state '" +
               std::string(state) + "'");
    return;
  }
  // Conditions and triggers play no part here. Naming the current state does not restart it,
  // because the mixer keeps the time of a state that is already playing.
  enter(index, fade);
}

void Animator::enter(int state, float fade) {
  settled_ = false;
  current_ = state;
  mixer_.crossFade(mixer_.states()[state], fade);
}

// ---- Transitions. ----

bool Animator::ready(const Link& l) const {
  for (const auto& [index, c] : l.conditions) {
    if (index < 0 || !c.holds(values_[static_cast<std::size_t>(index)].value)) return false;
  }
  if (!l.def->trigger.empty()) {
    if (l.trigger < 0 || values_[static_cast<std::size_t>(l.trigger)].value == 0) return false;
  }
  // The current state is known here, since animate() enters one before checking. Time keeps
  // growing across loops: an exit time of 0.75 on a 2-second clip played forwards holds from 1.5
  // seconds on, not just near the end of each pass.
  return l.def->exitTime < 0 || currentStateInfo()->normalizedTime() >= l.def->exitTime;
}

void Animator::fire(const Link& l) {
  settled_ = false;
  if (l.trigger >= 0) values_[static_cast<std::size_t>(l.trigger)].value = 0;
  // The mixer's crossFade() would leave a playing state's time alone, so going back to the current
  // state needs restart(). The transition's duration is not used then.
  if (l.to == current_) {
    mixer_.restart(mixer_.states()[l.to]);
  } else {
    enter(l.to, l.def->duration);
  }
}

// Any-state transitions go first, then the current state's own, each in the controller's order;
// the first that is ready fires.
void Animator::takeTransition() {
  // Transitions added to the controller after this rig was built join here.
  if (links_.size() != controller_->transitions().size()) link();
  // Nothing fired last time, and nothing a transition looks at has changed since.
  if (settled_) return;
  // Returning here leaves settled_ false, so the next step checks again: a chain from A through B
  // to C takes two steps.
  if (takeFirstReady(anyStateLinks_, true)) return;
  if (current_ >= 0 && static_cast<std::size_t>(current_) < linksFrom_.size()) {
    if (takeFirstReady(linksFrom_[static_cast<std::size_t>(current_)], false)) return;
  }
  // An exit time depends on the clip's time, which moves every step.
  settled_ = !anyStateTimed_ &&
             std::find(timedFrom_.begin(), timedFrom_.end(), current_) == timedFrom_.end();
}

bool Animator::takeFirstReady(const std::vector<int>& candidates, bool anyState) {
  for (const int index : candidates) {
    const Link& l = links_[static_cast<std::size_t>(index)];
    // Without the self check, a from-any transition whose integer condition stays true would
    // restart its target every step. A state's own transition to itself needs no toSelf.
    if (l.to < 0 || (anyState && l.to == current_ && !l.def->toSelf)) continue;
    if (!ready(l)) continue;
    fire(l);
    return true;
  }
  return false;
}

void Animator::animate(float dt) {
  if (!controller_ || controller_->states().empty()) return;
  if (current_ < 0) enter(controller_->defaultStateIndex(), 0);
  // Checked before the mixer moves, so exit times see the time the previous step reached, and a
  // state entered now already advances in this step.
  takeTransition();
  mixer_.update(dt, speed_, transform(), applyRootMotion_ ? &transform() : nullptr,
                !drawnOnly_ || posesDrawnEachFrame());
}

void Animator::writeOwedPose() {
  mixer_.settle();
}

// ---- Lifecycle. ----

void Animator::onLive(bool live) {
  if (!live) {
    // Once the rig has left the system, writeOwedPoses() no longer reaches it.
    writeOwedPose();  // the rig keeps the pose it was last given
    onDetach();
    if (!keepStateOnDisable_) reset();
    return;
  }
  AnimationSystem::of(world()).join(*this);
}

void Animator::onDetach() {
  // Looks the system up without creating one. A second call does no harm, as leave() ignores a
  // member already outside.
  if (AnimationSystem* system = eng::systemOf<AnimationSystem>(world())) system->leave(*this);
}

}  // namespace eng
