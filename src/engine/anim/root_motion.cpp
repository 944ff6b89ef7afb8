/*
 * Works out how far the root moved and turned between two playing times. rootDelta picks the path:
 * on a loop the raw times are split into passes, so motion adds up across the seam, while the
 * other modes map both times through the clip and compare the two samples. A root without position
 * or rotation keys counts as standing still or unturned.
 */
#include "engine/anim/root_motion.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// More passes than this in one step only happen on absurd speeds; the rest are dropped.
constexpr int kMaxCycles = 16;

vec3 positionAt(const ClipTrack& root, float t) {
  return root.position.empty() ? vec3(0) : root.position.sample(t);
}

quat rotationAt(const ClipTrack& root, float t) {
  return root.rotation.empty() ? quat(1, 0, 0, 0) : root.rotation.sample(t);
}

// Position on an endless loop: each finished pass adds the pass's whole displacement.
vec3 unwrappedPosition(const ClipTrack& root, float len, double t) {
  // Floor rather than truncation lets times before zero work: with len 2 and t = -0.5, cycles is
  // -1 and local is 1.5.
  const double cycles = std::floor(t / len);
  const auto local = static_cast<float>(t - cycles * len);
  const vec3 perPass = positionAt(root, len) - positionAt(root, 0);
  return positionAt(root, local) + static_cast<float>(cycles) * perPass;
}

quat turnBetween(const ClipTrack& root, float a, float b) {
  // The result multiplies on the right of the rotation at a to give the one at b, so successive
  // turns chain from left to right.
  return glm::inverse(rotationAt(root, a)) * rotationAt(root, b);
}

quat loopTurn(const ClipTrack& root, float len, double from, double to) {
  const double c0 = std::floor(from / len);
  const double c1 = std::floor(to / len);
  const auto l0 = static_cast<float>(from - c0 * len);
  const auto l1 = static_cast<float>(to - c1 * len);
  if (c0 == c1) return turnBetween(root, l0, l1);
  // Playing backwards leaves a pass through 0 and enters the one before it at len.
  const bool forward = to > from;
  const float passEnd = forward ? len : 0.0f;
  const float passStart = forward ? 0.0f : len;
  // Turns are chained piece by piece. With len 2, going from 1.5 to 5 takes 1.5 to 2, one whole
  // pass, then 0 to 1.
  quat turn = turnBetween(root, l0, passEnd);
  const int whole = std::min(static_cast<int>(std::abs(c1 - c0)) - 1, kMaxCycles);
  const quat pass = turnBetween(root, passStart, passEnd);
  for (int i = 0; i < whole; ++i) turn = turn * pass;
  return turn * turnBetween(root, passStart, l1);
}

}  // namespace

RootDelta rootDelta(const AnimationClip& clip, const ClipTrack& root, WrapMode wrap, double from,
                    double to) {
  const float len = clip.length();
  // Also keeps a clip without length from reaching the divisions by len.
  if (len <= 0 || from == to) return {};
  RootDelta delta;
  vec3 moved;
  if (wrap == WrapMode::Loop) {
    moved = unwrappedPosition(root, len, to) - unwrappedPosition(root, len, from);
    delta.turn = loopTurn(root, len, from, to);
  } else {
    const float a = clip.localTime(from, wrap);
    const float b = clip.localTime(to, wrap);
    moved = positionAt(root, b) - positionAt(root, a);
    delta.turn = turnBetween(root, a, b);
  }
  const float start = clip.localTime(from, wrap);
  delta.offset = glm::inverse(rotationAt(root, start)) * moved;
  return delta;
}

}  // namespace eng
