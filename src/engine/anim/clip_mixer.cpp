/*
 * Advances the times and weights of a rig's playing states and blends their clips into one pose. A
 * step moves the root first, then advances the states, writes or defers the pose, and only then
 * halts what has finished. Children are bound on demand: states_ runs parallel to trackTargets_,
 * and targets_ to scratch_ and live_, so adding a state forces a new bind. A deferred pose is
 * computed from the times and weights as they stand, so the calls that start, stop or fade states
 * settle it first.
 */
#include "engine/anim/clip_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/root_motion.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace eng {
namespace {

constexpr float kWeightEpsilon = 1e-5f;

vec4 asVec4(quat q) {
  return {q.x, q.y, q.z, q.w};
}
// Not normalised: the transform normalises what it is given.
quat asQuat(vec4 v) {
  // The quat constructor takes w first, while the vec4 holds it last.
  return quat(v.w, v.x, v.y, v.z);
}

// Weighted sum topped up with the rest value while the weights fall short of 1.
template <class T>
T blended(T sum, float weight, T rest) {
  // A sample of 8 at weight 0.25 with a rest value of 4 arrives as a sum of 2 and gives 2 + 4 *
  // 0.75 = 5. Weights of 1 and 0.5 add up to 1.5, and the sum is divided by that.
  return weight >= 1 ? sum / weight : sum + rest * (1 - weight);
}

}  // namespace

ClipMixer::ClipMixer(const ClipMixer& other) : rootTracks_(other.rootTracks_) {
  for (const AnimationState& s : other.states_) {
    AnimationState& copy = states_.emplace_back(s.name_, s.clip_);
    copy.wrap_ = s.wrap_;
    copy.speed_ = s.speed_;
  }
}

AnimationState& ClipMixer::add(std::string name, ClipPtr clip) {
  settle();
  bound_ = false;
  for (AnimationState& s : states_) {
    // Assigning in place keeps the state's address and index, but its time, weight and speed go
    // back to their defaults.
    if (s.name_ == name) return s = AnimationState(std::move(name), std::move(clip));
  }
  return states_.emplace_back(std::move(name), std::move(clip));
}

void ClipMixer::clear() {
  settle();
  states_.clear();
  // This forgets the rest poses too: the next bind() takes the children's local values of that
  // moment as rest.
  targets_.clear();
  trackTargets_.clear();
  scratch_.clear();
  live_.clear();
  bound_ = false;
}

AnimationState* ClipMixer::find(std::string_view name) {
  for (AnimationState& s : states_) {
    if (s.name_ == name) return &s;
  }
  return nullptr;
}

const AnimationState* ClipMixer::find(std::string_view name) const {
  return const_cast<ClipMixer*>(this)->find(name);
}

// ---- Playing. ----

void ClipMixer::start(AnimationState& state) {
  state.playing_ = true;
  state.finished_ = false;
  // Played backwards, a Once clip ends at time 0, so starting there would finish it on its first
  // step.
  state.time_ = state.speed_ < 0 ? state.length() : 0.0;
}

void ClipMixer::restart(AnimationState& state) {
  settle();
  const float weight = state.weight_;
  start(state);
  state.weight_ = weight;
}

void ClipMixer::play(AnimationState& state) {
  settle();
  for (AnimationState& other : states_) {
    // Children that only the halted states animated keep their last pose, because write() skips
    // channels that gather no weight.
    if (&other != &state) halt(other);
  }
  if (!state.playing_) start(state);
  state.weight_ = state.targetWeight_ = 1;
}

void ClipMixer::crossFade(AnimationState& state, float seconds) {
  if (seconds <= 0) {
    play(state);
    return;
  }
  settle();
  // Weight per second for a full fade: 0.5 seconds gives 2. A state already down to 0.4 is gone
  // after 0.2 seconds, while one starting from 0 needs the whole 0.5.
  const float rate = 1 / seconds;
  for (AnimationState& other : states_) {
    if (&other == &state || !other.playing_) continue;
    other.targetWeight_ = 0;
    other.fadeRate_ = rate;
  }
  // A state still fading out keeps its time and weight and simply turns round, so the pose does
  // not jump.
  if (!state.playing_) {
    start(state);
    state.weight_ = 0;
  }
  state.targetWeight_ = 1;
  state.fadeRate_ = rate;
}

void ClipMixer::stop(AnimationState& state) {
  settle();
  halt(state);
}

// Wipes the time and weight that an owed pose would need, so callers settle or write the pose
// beforehand.
void ClipMixer::halt(AnimationState& state) {
  state.playing_ = false;
  state.finished_ = false;
  state.weight_ = state.targetWeight_ = 0;
  state.time_ = 0;
}

void ClipMixer::stopAll() {
  settle();
  for (AnimationState& s : states_) halt(s);
}

bool ClipMixer::anyPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s.playing_; });
}

bool ClipMixer::fading() const {
  return std::any_of(states_.begin(), states_.end(),
                     [](const auto& s) { return s.playing_ && s.weight_ != s.targetWeight_; });
}

// ---- The step. ----

void ClipMixer::update(float dt, float speed, Transform& root, Transform* motionRoot,
                       bool writePose) {
  // A state about to fade out leaves its children with the pose of the step before.
  if (!writePose && anyFadesOut(dt * speed)) settle();
  // Has to run before the times advance, since it measures the movement from each state's present
  // time to the one this step will reach.
  if (motionRoot) moveRoot(*motionRoot, dt, speed);
  bool ending = false;
  for (AnimationState& s : states_) {
    if (!s.playing_) continue;
    advanceTime(s, dt * speed);
    advanceWeight(s, dt * speed);
    ending = ending || s.finished_;
  }
  // A finishing state forces the write even when poses are deferred: retireFinished() rewinds it
  // right after, and its last pose could not be worked out later.
  if (writePose || ending) {
    owedRoot_ = {};
    apply(root);
  } else {
    if (!bound_) bind(root);  // the rest pose is taken when it would have been
    owedRoot_ = Ref<Transform>(&root);
  }
  retireFinished();
}

void ClipMixer::settle() {
  if (!owedRoot_.isSet()) return;
  // Null when the root has been destroyed in the meantime; the owed pose is then dropped.
  Transform* root = owedRoot_.get();
  owedRoot_ = {};
  if (root) apply(*root);
}

// Looks ahead with the same nextWeight() that advanceWeight() uses, so both agree on the step in
// which a fade ends.
bool ClipMixer::anyFadesOut(float dt) const {
  return std::any_of(states_.begin(), states_.end(), [dt](const AnimationState& s) {
    return s.playing_ && s.weight_ > 0 && nextWeight(s, dt) <= 0;
  });
}

void ClipMixer::advanceTime(AnimationState& state, float dt) {
  state.time_ += static_cast<double>(dt) * state.speed_;
  // Only Once clips end by themselves. In the other modes the time runs on, and localTime() maps
  // it into the clip.
  if (state.wrap_ != WrapMode::Once) return;
  const double len = state.length();
  if (state.speed_ > 0 && state.time_ >= len) {
    state.time_ = len;
    state.finished_ = true;
  } else if (state.speed_ < 0 && state.time_ <= 0) {
    state.time_ = 0;
    state.finished_ = true;
  }
}

float ClipMixer::nextWeight(const AnimationState& state, float dt) {
  if (state.weight_ == state.targetWeight_) return state.weight_;
  // A fade of 0.25 seconds has a rate of 4; with a dt of 0.05 each step is 0.2, so the weight goes
  // from 0 to 1 in five steps.
  const float step = state.fadeRate_ * dt;
  float weight = state.weight_ < state.targetWeight_
                     ? std::min(state.targetWeight_, state.weight_ + step)
                     : std::max(state.targetWeight_, state.weight_ - step);
  // A fade of n frames ends on its n-th frame even when the steps do not add up exactly.
  if (std::abs(weight - state.targetWeight_) < kWeightEpsilon) weight = state.targetWeight_;
  return weight;
}

void ClipMixer::advanceWeight(AnimationState& state, float dt) {
  if (state.weight_ == state.targetWeight_) return;
  state.weight_ = nextWeight(state, dt);
  // Faded out completely: the state stops and rewinds, so the next fade-in starts it afresh.
  if (state.weight_ <= 0 && state.targetWeight_ <= 0) state.finished_ = true;
}

// Handles both a Once clip at its end and a completed fade-out.
void ClipMixer::retireFinished() {
  for (AnimationState& s : states_) {
    if (s.finished_) halt(s);
  }
}

void ClipMixer::moveRoot(Transform& motionRoot, float dt, float speed) {
  vec3 offset(0);
  vec4 turn(0);
  float total = 0;
  for (const AnimationState& s : states_) {
    const ClipTrack* track = s.clip_->rootTrack();
    if (!s.playing_ || s.weight_ <= 0 || !track) continue;
    const double to = s.time_ + static_cast<double>(dt) * speed * s.speed_;
    const RootDelta d = rootDelta(*s.clip_, *track, s.wrap_, s.time_, to);
    offset += s.weight_ * d.offset;
    vec4 q = asVec4(d.turn);
    // q and -q are the same turn; keeping w non-negative stops opposite signs from cancelling in
    // the sum.
    if (q.w < 0) q = -q;
    turn += s.weight_ * q;
    total += s.weight_;
  }
  if (total <= 0) return;
  // Below a total of 1 the offset stays scaled down, so a lone state at weight 0.5 moves the root
  // half as far. For the turn, the missing share is filled with the identity rotation.
  if (total > 1) offset /= total;
  turn += std::max(0.0f, 1 - total) * vec4(0, 0, 0, 1);
  motionRoot.translate(offset, Space::Self);
  motionRoot.setLocalRotation(motionRoot.localRotation() * glm::normalize(asQuat(turn)));
}

// ---- Binding children to tracks. ----

int ClipMixer::targetFor(Transform& root, const ClipTrack& track, const AnimationState& state) {
  if (track.isRoot() && rootTracks_ == RootTracks::Motion) return -1;
  Transform* target = track.isRoot() ? &root : root.find(track.path);
  if (!target) {
    logWarning("anim: [bind] '" + root.gameObject().name() + "' has no child '" + track.path +
               "' for clip '" + state.name_ + "'");
    return -1;
  }
  // States that animate the same child must share one target. With separate ones their weights
  // would not blend, and the last one written would win.
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    if (targets_[i].transform.get() == target) return static_cast<int>(i);
  }
  targets_.push_back(Target{Ref<Transform>(target), target->localPosition(),
                            target->localRotation(), target->localScale()});
  return static_cast<int>(targets_.size() - 1);
}

void ClipMixer::bind(Transform& root) {
  // Children bound before keep the rest pose they had then, not the animated one.
  std::vector<Target> previous = std::move(targets_);
  // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
  targets_.clear();
  for (const Target& t : previous) {
    if (t.transform.get()) targets_.push_back(t);
  }
  trackTargets_.clear();
  for (const AnimationState& s : states_) {
    std::vector<int>& map = trackTargets_.emplace_back();
    for (const ClipTrack& track : s.clip_->tracks()) map.push_back(targetFor(root, track, s));
  }
  scratch_.assign(targets_.size(), Accumulator{});
  bound_ = true;
}

bool ClipMixer::resolveTargets() {
  live_.resize(targets_.size());
  bool alive = true;
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    live_[i] = targets_[i].transform.get();
    alive = alive && live_[i] != nullptr;
  }
  return alive;
}

// ---- Writing the pose. ----

void ClipMixer::apply(Transform& root) {
  // Each child is looked up once a frame; sampling runs no game code, so none dies before the
  // pose is written.
  if (!bound_ || !resolveTargets()) {
    // Reached on first use and after a bound child was destroyed. Binding drops dead children,
    // looks the paths up again and may renumber targets, so live_ has to be filled anew.
    bind(root);
    resolveTargets();
  }
  std::fill(scratch_.begin(), scratch_.end(), Accumulator{});
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].playing_ && states_[i].weight_ > 0) accumulate(states_[i], trackTargets_[i]);
  }
  write();
}

void ClipMixer::accumulate(const AnimationState& state, const std::vector<int>& trackTargets) {
  const float t = state.localTime();
  const float w = state.weight_;
  std::size_t j = 0;
  for (const ClipTrack& track : state.clip_->tracks()) {
    // There is an entry for every track, with -1 for unbound ones, so j must advance even when the
    // track is skipped.
    const int target = trackTargets[j++];
    if (target < 0) continue;
    Accumulator& acc = scratch_[static_cast<std::size_t>(target)];
    // Weights are kept per channel, so a clip with only rotation keys does not drag the child's
    // position or scale toward zero.
    if (!track.position.empty()) {
      acc.position += w * track.position.sample(t);
      acc.positionWeight += w;
    }
    if (!track.rotation.empty()) {
      vec4 q = asVec4(track.rotation.sample(t));
      // Keep every sample on the rest rotation's side so opposite signs do not cancel.
      if (glm::dot(q, asVec4(targets_[static_cast<std::size_t>(target)].restRotation)) < 0) q = -q;
      acc.rotation += w * q;
      acc.rotationWeight += w;
    }
    if (!track.scale.empty()) {
      acc.scale += w * track.scale.sample(t);
      acc.scaleWeight += w;
    }
  }
}

void ClipMixer::write() {
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    const Accumulator& acc = scratch_[i];
    const Target& target = targets_[i];
    Transform* t = live_[i];
    if (!t) continue;
    // No weight means that no playing state animates this channel, and the child keeps the value
    // it has.
    if (acc.positionWeight > 0) {
      t->setLocalPosition(blended(acc.position, acc.positionWeight, target.restPosition));
    }
    if (acc.rotationWeight > 0) {
      t->setLocalRotation(
          asQuat(blended(acc.rotation, acc.rotationWeight, asVec4(target.restRotation))));
    }
    if (acc.scaleWeight > 0) {
      t->setLocalScale(blended(acc.scale, acc.scaleWeight, target.restScale));
    }
  }
}

}  // namespace eng
