#pragma once
// Plays and blends the clips of one rig; the animation player and the state machine both sit
// on it. Each state has a weight that fades linearly toward its target; the pose written to a
// child is the weighted mix of every playing state that animates it, topped up with the child's
// rest pose (its local values when the rig was first bound) while the weights sum below 1.

#include <deque>
#include <string_view>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/core/object.h"

namespace eng {

class Transform;

// What happens to tracks on the animated object itself.
enum class RootTracks {
  Pose,    // written like any child's track (the animation player)
  Motion,  // never written; the state machine may turn their movement into root motion
};

class ClipMixer {
 public:
  explicit ClipMixer(RootTracks rootTracks) : rootTracks_(rootTracks) {}
  // A copy keeps the clips and their settings but plays nothing and binds afresh.
  ClipMixer(const ClipMixer& other);
  ClipMixer& operator=(const ClipMixer&) = delete;

  // Replaces a state of the same name. References to states stay valid when more are added.
  AnimationState& add(std::string name, ClipPtr clip);
  AnimationState* find(std::string_view name);
  // Drops every state and binding.
  void clear();
  const AnimationState* find(std::string_view name) const;
  std::deque<AnimationState>& states() { return states_; }
  const std::deque<AnimationState>& states() const { return states_; }

  // Stops every other state at once; a state already playing keeps its time.
  void play(AnimationState& state);
  // Fades `state` in and every other one out over `seconds` (at once when 0 or less).
  void crossFade(AnimationState& state, float seconds);
  // Back to the start (the end when playing backwards), still playing.
  void restart(AnimationState& state);
  void stop(AnimationState& state);
  void stopAll();
  bool anyPlaying() const;
  bool fading() const;

  // Moves times and fades on by `dt` (scaled by `speed`), moves `motionRoot` by the root tracks'
  // movement when given, then writes the pose onto the rig under `root`. With `writePose` off
  // the pose is owed instead: settle() writes it later, and every child ends up as if each
  // step had written it, since a pose is owed only while the same states keep weight (a child
  // no state animates any more keeps what the last step that animated it wrote).
  void update(float dt, float speed, Transform& root, Transform* motionRoot, bool writePose = true);
  // Writes the pose for the current times without moving them.
  void apply(Transform& root);
  // Writes an owed pose.
  void settle();
  // Forget the bound children, e.g. after the rig's hierarchy changed.
  void unbind() { bound_ = false; }

 private:
  struct Target {
    Ref<Transform> transform;
    vec3 restPosition;
    quat restRotation;
    vec3 restScale;
  };
  struct Accumulator {
    vec3 position{0};
    vec4 rotation{0};
    vec3 scale{0};
    float positionWeight = 0;
    float rotationWeight = 0;
    float scaleWeight = 0;
  };

  void start(AnimationState& state);
  static void halt(AnimationState& state);
  void advanceTime(AnimationState& state, float dt);
  static float nextWeight(const AnimationState& state, float dt);
  static void advanceWeight(AnimationState& state, float dt);
  bool anyFadesOut(float dt) const;
  void moveRoot(Transform& motionRoot, float dt, float speed);
  void bind(Transform& root);
  int targetFor(Transform& root, const ClipTrack& track, const AnimationState& state);
  // Fills live_ with the bound children; false when one has been destroyed.
  bool resolveTargets();
  void accumulate(const AnimationState& state, const std::vector<int>& trackTargets);
  void write();
  void retireFinished();

  RootTracks rootTracks_;
  std::deque<AnimationState> states_;
  bool bound_ = false;
  std::vector<Target> targets_;
  std::vector<std::vector<int>> trackTargets_;  // per state, per clip track: target or -1
  std::vector<Accumulator> scratch_;
  std::vector<Transform*> live_;  // targets_ resolved for this frame's write
  Ref<Transform> owedRoot_;       // set while a pose is owed
};

}  // namespace eng
