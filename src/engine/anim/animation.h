#pragma once
// The animation player: named clips on one rig, played, cross-faded and stopped by name. The
// pose is written to the rig's children once a frame by the AnimationSystem; tracks on the
// object itself move the object.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/clip_mixer.h"
#include "engine/core/component.h"

namespace eng {

class Animation final : public Component, public AnimationSystem::Member {
 public:
  static constexpr float kDefaultFade = 0.3f;

  Animation() = default;
  Animation(const Animation& other);

  // Adds a clip under its own name (or `name`); the first clip added becomes the default.
  AnimationState& addClip(ClipPtr clip);
  AnimationState& addClip(ClipPtr clip, std::string name);
  std::size_t clipCount() const { return mixer_.states().size(); }
  // nullptr for an unknown name. Stays valid while the player lives.
  AnimationState* state(std::string_view name) { return mixer_.find(name); }
  const AnimationState* state(std::string_view name) const { return mixer_.find(name); }

  // Plays the clip alone at once; a clip already playing is not rewound. An unknown name is
  // logged once and changes nothing (false).
  bool play(std::string_view name);
  bool play() { return play(defaultClip_); }
  // Fades the clip in and every other one out. Calling it again each frame with the same clip
  // lets the running fade go on.
  bool crossFade(std::string_view name, float fadeLength = kDefaultFade);
  void stop();
  void stop(std::string_view name);
  bool isPlaying() const { return mixer_.anyPlaying(); }
  bool isPlaying(std::string_view name) const;

  // Plays the default clip at the first animation step after the player becomes active, unless
  // something is playing by then.
  bool playAutomatically() const { return playAutomatically_; }
  void setPlayAutomatically(bool on) { playAutomatically_ = on; }
  const std::string& defaultClip() const { return defaultClip_; }
  void setDefaultClip(std::string name) { defaultClip_ = std::move(name); }

  // Writes the pose for the current clip times now, without advancing them.
  void sample();
  // Call after renaming or moving the rig's children.
  void rebind() { mixer_.unbind(); }

  // On when nothing but the renderer reads the children this player poses and no clip moves
  // the object itself (a rotor, an animal's legs): a run that draws no frames then leaves their
  // pose unwritten until a picture is taken.
  bool drawnOnly() const { return drawnOnly_; }
  void setDrawnOnly(bool on) { drawnOnly_ = on; }

  void animate(float dt) override;
  void writeOwedPose() override;

 protected:
  void onLive(bool live) override;
  void onDetach() override;

 private:
  AnimationState* lookup(std::string_view name);

  ClipMixer mixer_{RootTracks::Pose};
  std::string defaultClip_;
  bool playAutomatically_ = true;
  bool autoPlayPending_ = false;
  bool drawnOnly_ = false;
  std::vector<std::string> reportedMissing_;
};

}  // namespace eng
