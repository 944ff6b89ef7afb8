#pragma once
// The playing side of one clip on one rig: where it is, how fast it runs, how much it counts.

#include <string>

#include "engine/anim/animation_clip.h"

namespace eng {

class AnimationState {
 public:
  AnimationState(std::string name, ClipPtr clip);

  const std::string& name() const { return name_; }
  const AnimationClip& clip() const { return *clip_; }
  float length() const { return clip_->length(); }

  // Negative speed plays backwards; a clip started that way starts at its end.
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }
  // Seconds into the clip; keeps growing across loops.
  double time() const { return time_; }
  void setTime(double time) { time_ = time; }
  // Time over length: 0 at the start, 1 at the end of the first pass.
  float normalizedTime() const;
  void setNormalizedTime(float normalized) { time_ = static_cast<double>(normalized) * length(); }

  WrapMode wrapMode() const { return wrap_; }
  void setWrapMode(WrapMode wrap) { wrap_ = wrap; }

  bool isPlaying() const { return playing_; }
  // Share in the blended pose, 0..1; fades move it.
  float weight() const { return weight_; }
  // Where the pose is taken from for the current time.
  float localTime() const { return clip_->localTime(time_, wrap_); }

 private:
  friend class ClipMixer;

  std::string name_;
  ClipPtr clip_;
  WrapMode wrap_;
  float speed_ = 1;
  double time_ = 0;
  float weight_ = 0;
  float targetWeight_ = 0;
  float fadeRate_ = 0;  // weight per second
  bool playing_ = false;
  bool finished_ = false;  // a Once clip reached its end: sampled one last time, then stopped
};

}  // namespace eng
