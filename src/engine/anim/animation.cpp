/*
 * Plays named clips on a rig by finding their states in a ClipMixer, which keeps the clip times
 * and applies the pose. Going live joins the world's AnimationSystem and arms auto-play; the next
 * animate() settles that before it advances the mixer. Going inactive settles the owed pose first,
 * then leaves the system.
 */
#include "engine/anim/animation.h"

#include <algorithm>

#include "engine/core/current_world.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"

namespace eng {

// A copy starts with auto-play unarmed and no names reported as missing; onLive() arms it.
Animation::Animation(const Animation& other)
    : Component(other),
      Member(other),
      mixer_(other.mixer_),
      defaultClip_(other.defaultClip_),
      playAutomatically_(other.playAutomatically_),
      drawnOnly_(other.drawnOnly_) {}

AnimationState& Animation::addClip(ClipPtr clip) {
  // Copied before the move below, which gives up this function's hold on the clip.
  std::string name = clip->name();
  return addClip(std::move(clip), std::move(name));
}

AnimationState& Animation::addClip(ClipPtr clip, std::string name) {
  if (defaultClip_.empty()) defaultClip_ = name;
  return mixer_.add(std::move(name), std::move(clip));
}

AnimationState* Animation::lookup(std::string_view name) {
  if (AnimationState* found = mixer_.find(name)) return found;
  // Game code asks for clips every frame; one line per missing name is enough.
  if (std::find(reportedMissing_.begin(), reportedMissing_.end(), name) == reportedMissing_.end()) {
    reportedMissing_.emplace_back(name);
    logWarning("anim: [play] '" + gameObject().name() + "' has no clip '" + std::string(name) +
               "'");
  }
  return nullptr;
}

bool Animation::play(std::string_view name) {
  AnimationState* s = lookup(name);
  if (!s) return false;
  mixer_.play(*s);
  return true;
}

bool Animation::crossFade(std::string_view name, float fadeLength) {
  AnimationState* s = lookup(name);
  if (!s) return false;
  mixer_.crossFade(*s, fadeLength);
  return true;
}

void Animation::stop() {
  mixer_.stopAll();
}

void Animation::stop(std::string_view name) {
  // Uses find() rather than lookup(), so stopping an unknown name logs nothing.
  if (AnimationState* s = mixer_.find(name)) mixer_.stop(*s);
}

bool Animation::isPlaying(std::string_view name) const {
  const AnimationState* s = mixer_.find(name);
  return s && s->isPlaying();
}

void Animation::sample() {
  mixer_.apply(transform());
}

void Animation::animate(float dt) {
  if (autoPlayPending_) {
    autoPlayPending_ = false;
    // A clip started since activation wins over the default, and the find() keeps a missing
    // default from being logged.
    if (playAutomatically_ && !isPlaying() && mixer_.find(defaultClip_)) play();
  }
  mixer_.update(dt, 1, transform(), nullptr, !drawnOnly_ || posesDrawnEachFrame());
}

void Animation::writeOwedPose() {
  mixer_.settle();
}

void Animation::onLive(bool live) {
  if (!live) {
    writeOwedPose();  // the rig keeps the pose it was last given
    onDetach();
    return;
  }
  AnimationSystem::of(world()).join(*this);
  autoPlayPending_ = true;
}

// Also called by onLive(false); without an AnimationSystem in the world it does nothing.
void Animation::onDetach() {
  if (AnimationSystem* system = eng::systemOf<AnimationSystem>(world())) system->leave(*this);
}

}  // namespace eng
