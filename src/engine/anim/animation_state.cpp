/*
 * Builds a state on a clip that must not be null and measures its time against the clip's length.
 */
#include "engine/anim/animation_state.h"

namespace eng {

AnimationState::AnimationState(std::string name, ClipPtr clip)
    : name_(std::move(name)), clip_(std::move(clip)), wrap_(clip_->wrapMode()) {}

float AnimationState::normalizedTime() const {
  const float len = length();
  return len > 0 ? static_cast<float>(time_ / len) : 0.0f;
}

}  // namespace eng
