#pragma once
// A named clip: keyframe tracks on the animated object's children, addressed by path from the
// object ("Body/Neck/Head"; the empty path is the object itself). A track animates any of local
// position, local rotation and local scale. Clips are built once by content and shared.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/keyframes.h"

namespace eng {

enum class WrapMode {
  Once,          // stops at the end (its last pose stays on the rig)
  Loop,          // starts over
  PingPong,      // runs back and forth
  ClampForever,  // holds the last pose and keeps playing
};

struct ClipTrack {
  std::string path;
  KeyTrack<vec3> position;
  KeyTrack<quat> rotation;
  KeyTrack<vec3> scale;

  ClipTrack& positionKey(float time, vec3 value);
  ClipTrack& rotationKey(float time, quat value);
  ClipTrack& eulerKey(float time, vec3 degrees);
  ClipTrack& scaleKey(float time, vec3 value);

  bool isRoot() const { return path.empty(); }
  float lastKeyTime() const;
};

class AnimationClip {
 public:
  // A length of 0 means "up to the last key".
  explicit AnimationClip(std::string name, WrapMode wrap = WrapMode::Loop, float length = 0);

  const std::string& name() const { return name_; }
  WrapMode wrapMode() const { return wrap_; }
  void setWrapMode(WrapMode wrap) { wrap_ = wrap; }
  float length() const;
  void setLength(float length) { length_ = length; }

  // The track for `path`, made on first use. The reference stays good while more tracks are
  // made, so a builder may hold several at once.
  ClipTrack& track(std::string_view path);
  const std::deque<ClipTrack>& tracks() const { return tracks_; }
  const ClipTrack* rootTrack() const;

  // Where in the clip a playing time falls under `wrap`.
  float localTime(double time, WrapMode wrap) const;

 private:
  std::string name_;
  WrapMode wrap_;
  float length_;
  std::deque<ClipTrack> tracks_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace eng
