#pragma once
// Movement of a clip's root track between two playing times, for root motion: the distance
// and turn the root covers, expressed in the root's own axes at the first time. Looping clips
// carry on from where the previous pass ended instead of jumping back.

#include "engine/anim/animation_clip.h"

namespace eng {

struct RootDelta {
  vec3 offset{0};         // in the root's own axes
  quat turn{1, 0, 0, 0};  // applied after the current local rotation
};

RootDelta rootDelta(const AnimationClip& clip, const ClipTrack& root, WrapMode wrap, double from,
                    double to);

}  // namespace eng
