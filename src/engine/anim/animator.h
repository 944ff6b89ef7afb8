#pragma once
// The animation state machine on a rig: integer parameters and triggers set by game code pick
// the state through the controller's transitions, and the state's clip plays, cross-fading over
// the transition's duration. Transitions are checked once a frame in the animation step: those
// from any state first, then those from the current state, in the order they were added; the
// first that holds fires, and a trigger stays set until a transition consumes it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/clip_mixer.h"
#include "engine/core/component.h"

namespace eng {

class Animator final : public Component, public AnimationSystem::Member {
 public:
  Animator() = default;
  explicit Animator(ControllerPtr controller);
  Animator(const Animator& other);

  // Starts over in the default state with every parameter at its initial value.
  void setController(ControllerPtr controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // Parameters the controller does not know are logged once and ignored.
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool isTriggerSet(std::string_view name) const;

  // Playback speed of every state (and of the fades).
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }
  // On: the clips' tracks on the object itself move and turn it. Off: those tracks are ignored.
  bool applyRootMotion() const { return applyRootMotion_; }
  void setApplyRootMotion(bool on) { applyRootMotion_ = on; }
  // Off (the default): being switched off or hidden resets the machine to its default state and
  // initial parameters. The pose stays as it was.
  bool keepStateOnDisable() const { return keepStateOnDisable_; }
  void setKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

  // Empty before the first animation step.
  std::string_view currentState() const;
  const AnimationState* currentStateInfo() const;
  bool isInTransition() const { return mixer_.fading(); }
  // Goes to a state directly, fading over `fade` seconds.
  void crossFade(std::string_view state, float fade = 0.25f);

  // On when nothing but the renderer reads the children this rig poses (a figure's limbs): a
  // run that draws no frames then leaves their pose unwritten until a picture is taken.
  bool drawnOnly() const { return drawnOnly_; }
  void setDrawnOnly(bool on) { drawnOnly_ = on; }

  void animate(float dt) override;
  void writeOwedPose() override;

 protected:
  void onLive(bool live) override;
  void onDetach() override;

 private:
  struct Value {
    std::string name;
    bool trigger = false;
    int initial = 0;
    int value = 0;
  };

  // A transition with its states and parameters looked up once, so a crowd of rigs checks its
  // transitions every frame without comparing names.
  struct Link {
    const AnimatorTransition* def = nullptr;
    int from = kAnyState;  // state index; kAnyState, or kNoState for a name the controller lacks
    int to = -1;
    std::vector<std::pair<int, AnimatorCondition>> conditions;  // value index, condition
    int trigger = -1;                                           // value index
  };
  static constexpr int kAnyState = -1;
  static constexpr int kNoState = -2;

  void build();
  void link();
  void reset();
  void enter(int state, float fade);
  bool ready(const Link& l) const;
  void fire(const Link& l);
  void takeTransition();
  bool takeFirstReady(const std::vector<int>& candidates, bool anyState);
  Value* value(std::string_view name, bool trigger, const char* action);
  void changeValue(Value& value, int v);
  const Value* find(std::string_view name) const;

  ControllerPtr controller_;
  ClipMixer mixer_{RootTracks::Motion};
  std::vector<Value> values_;
  std::vector<Link> links_;
  std::vector<int> anyStateLinks_;           // indices into links_, in the controller's order
  std::vector<std::vector<int>> linksFrom_;  // per state: the indices of its own transitions
  std::vector<int> timedFrom_;               // states with a transition of their own on exit time
  bool anyStateTimed_ = false;               // a transition from any state waits for exit time
  // The last check fired nothing and none since could fire: no value or state has changed.
  bool settled_ = false;
  std::vector<std::string> reportedMissing_;
  int current_ = -1;
  float speed_ = 1;
  bool applyRootMotion_ = false;
  bool keepStateOnDisable_ = false;
  bool drawnOnly_ = false;
};

}  // namespace eng
