/*
 * Builds keyframe tracks by path and maps a running play time to a position inside the clip. The
 * key methods return the track so calls can be chained.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace eng {

ClipTrack& ClipTrack::positionKey(float time, vec3 value) {
  position.add(time, value);
  return *this;
}

ClipTrack& ClipTrack::rotationKey(float time, quat value) {
  // Keys are stored at unit length, whatever the caller passes.
  rotation.add(time, glm::normalize(value));
  return *this;
}

ClipTrack& ClipTrack::eulerKey(float time, vec3 degrees) {
  return rotationKey(time, fromEuler(degrees));
}

ClipTrack& ClipTrack::scaleKey(float time, vec3 value) {
  scale.add(time, value);
  return *this;
}

float ClipTrack::lastKeyTime() const {
  return std::max({position.lastTime(), rotation.lastTime(), scale.lastTime()});
}

AnimationClip::AnimationClip(std::string name, WrapMode wrap, float length)
    : name_(std::move(name)), wrap_(wrap), length_(length) {}

float AnimationClip::length() const {
  // An explicit length wins over the keys, even if keys lie beyond it.
  if (length_ > 0) return length_;
  float last = 0;
  for (const ClipTrack& t : tracks_) last = std::max(last, t.lastKeyTime());
  return last;
}

ClipTrack& AnimationClip::track(std::string_view path) {
  for (ClipTrack& t : tracks_) {
    if (t.path == path) return t;
  }
  tracks_.push_back(ClipTrack{std::string(path), {}, {}, {}});
  return tracks_.back();
}

const ClipTrack* AnimationClip::rootTrack() const {
  for (const ClipTrack& t : tracks_) {
    if (t.isRoot()) return &t;
  }
  return nullptr;
}

float AnimationClip::localTime(double time, WrapMode wrap) const {
  const double len = length();
  // An empty clip has no length, and fmod by zero would give NaN.
  if (len <= 0) return 0;
  switch (wrap) {
    case WrapMode::Loop: {
      const double t = std::fmod(time, len);
      // fmod keeps the sign of the time: with length 2, a time of -0.5 becomes 1.5.
      return static_cast<float>(t < 0 ? t + len : t);
    }
    case WrapMode::PingPong: {
      double t = std::fmod(std::abs(time), 2 * len);
      // With length 2 the cycle is 4, so a time of 2.5 is on the way back and gives 1.5.
      return static_cast<float>(t > len ? 2 * len - t : t);
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      break;
  }
  return static_cast<float>(std::clamp(time, 0.0, len));
}

}  // namespace eng
