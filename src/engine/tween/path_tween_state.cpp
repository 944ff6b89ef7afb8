/*
 * Advances one path tween a step at a time: its clock gives a distance along the path, the
 * distance gives a position and, if asked for, a heading, and the ground covered since the last
 * step gives the waypoint events. The last distance and loop count stay in the state as the
 * starting point for the next step's events. Setting a stretch rewinds all of this, even from a
 * waypoint callback in the middle of a step.
 */
#include "engine/tween/path_tween_state.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/components.h"

namespace eng::path {
namespace {

// Frame times add up with rounding error; this close to the end is the end.
constexpr double kEndSlack = 1e-6;
// Tolerance for path distances, and for directions too short to normalize.
constexpr float kTiny = 1e-6f;

// Without a loop mode `loops` is not looked at; with one, 0 counts as a single pass.
int effectiveLoops(const PathSettings& settings) {
  if (settings.loop == Loop::None) return 1;
  return settings.loops < 0 ? -1 : std::max(1, settings.loops);
}

// Sends the events of the waypoints lying between distances `a` and `b` in the direction of
// travel: (a, b] going forward, [b, a) going back, and `a` itself when `withStart`.
void passWaypoints(PathTweenState& tween, Transform& target, float a, float b, bool withStart) {
  if (!tween.onWaypoint && tween.waypointMessage.empty()) return;
  const Path& path = tween.path;
  const std::size_t n = path.pointCount();
  // On a closed path a stretch may run past length(), so each waypoint is also tried one lap
  // further on. With points at 0, 10, 20 and 30 on a loop of 40, the stretch from point 3 to point
  // 1 runs from 30 to 50, meeting point 0 at 40 and point 1 at 50.
  const int laps = path.closed() ? 2 : 1;
  std::vector<std::pair<float, int>> passed;
  for (int lap = 0; lap < laps; ++lap) {
    for (std::size_t k = 0; k < n; ++k) {
      const float w = path.distanceOf(k) + static_cast<float>(lap) * path.length();
      // The start is shut out by the same tolerance that lets the end in, so a waypoint on which
      // one step ends is not sent again by the next.
      const bool onStart = withStart && std::abs(w - a) <= kTiny;
      const bool between =
          b >= a ? (w > a + kTiny && w <= b + kTiny) : (w < a - kTiny && w >= b - kTiny);
      if (onStart || between) passed.emplace_back(w, static_cast<int>(k));
    }
  }
  std::sort(passed.begin(), passed.end());
  if (b < a) std::reverse(passed.begin(), passed.end());
  // Copies: a callback may replace them, or kill the tween.
  const auto callback = tween.onWaypoint;
  const std::string message = tween.waypointMessage;
  for (const auto& entry : passed) {
    const int index = entry.second;
    if (callback) callback(index);
    if (!message.empty()) target.gameObject().sendMessage(message, static_cast<float>(index));
  }
}

void orient(const PathTweenState& tween, Transform& target, float distance, vec3 here,
            bool forward) {
  const Path& path = tween.path;
  const PathSettings& s = tween.settings;
  const float length = path.length();
  if (length <= 0) return;
  // A share of the whole path's length: 0.01 on a path of 40 looks 0.4 ahead, towards the start
  // when going back. The floor keeps a zero setting from looking at the point itself.
  const float ahead = std::max(s.lookAhead, 1e-4f) * length * (forward ? 1.0f : -1.0f);
  auto clampToPath = [&](float d) { return path.closed() ? d : std::clamp(d, 0.0f, length); };
  vec3 direction = path.pointAt(clampToPath(distance + ahead)) - here;
  // At the far end of an open path there is nothing ahead: keep the heading of the way in.
  if (glm::length(direction) < kTiny) {
    direction = here - path.pointAt(clampToPath(distance - ahead));
  }
  // The target does not move along a locked axis, so the path's slope there must not tilt it: with
  // Y locked it stays level.
  for (int axis = 0; axis < 3; ++axis) {
    if (has(s.lockPosition, axis)) direction[axis] = 0;
  }
  if (glm::length(direction) < kTiny) return;
  quat rotation = lookRotation(glm::normalize(direction));
  if (s.lockRotation != Axes::None) {
    vec3 euler = toEuler(rotation);
    // A root's world rotation is its local one; reading that skips a matrix refresh.
    const bool local = s.local || !target.parent();
    const vec3 kept = toEuler(local ? target.localRotation() : target.rotation());
    for (int axis = 0; axis < 3; ++axis) {
      if (has(s.lockRotation, axis)) euler[axis] = kept[axis];
    }
    rotation = fromEuler(euler);
  }
  if (s.local) {
    target.setLocalRotation(rotation);
  } else {
    target.setRotation(rotation);
  }
}

void place(const PathTweenState& tween, Transform& target, float distance, bool forward) {
  const PathSettings& s = tween.settings;
  // orient() needs the point on the path itself; measured from a point with locked axes the
  // heading would be off.
  const vec3 onPath = tween.path.pointAt(distance);
  vec3 point = onPath;
  if (s.lockPosition != Axes::None) {
    const vec3 current = s.local || !target.parent() ? target.localPosition() : target.position();
    for (int axis = 0; axis < 3; ++axis) {
      if (has(s.lockPosition, axis)) point[axis] = current[axis];
    }
  }
  if (s.local) {
    target.setLocalPosition(point);
  } else {
    target.setPosition(point);
  }
  if (s.orient) orient(tween, target, distance, onPath, forward);
}

// Reports the waypoints passed since the last step, across a loop's turn or restart.
void reportWaypoints(PathTweenState& tween, Transform& target, bool first, long cycle, float now) {
  if (first) {
    passWaypoints(tween, target, now, now, true);
    return;
  }
  if (cycle == tween.cycle) {
    passWaypoints(tween, target, tween.distance, now, false);
    return;
  }
  // Finish the old pass up to its end, then open the new one with its start included, as the jump
  // reaches that waypoint anew.
  if (tween.settings.loop == Loop::Restart) {
    passWaypoints(tween, target, tween.distance, tween.to, false);
    passWaypoints(tween, target, tween.from, now, true);
    return;
  }
  const bool wasGoingBack = tween.cycle % 2 == 1;
  // The turning point belongs to the way in and is left out of the way back, so it is sent once.
  // On a stretch from 0 to 10, a step from 9 to 8 across the turn reports (9, 10] and then [8,
  // 10).
  const float turn = wasGoingBack ? tween.from : tween.to;
  passWaypoints(tween, target, tween.distance, turn, false);
  passWaypoints(tween, target, turn, now, false);
}

}  // namespace

// With duration 10, a stretch of 10 on a path of 40 takes 2.5 seconds under time timing and 1
// second under speed timing. A result of 0 makes advance() finish at once.
float stretchDuration(const PathTweenState& tween) {
  const float stretch = std::abs(tween.to - tween.from);
  const PathSettings& s = tween.settings;
  if (s.timing == Timing::Speed) return s.duration > 0 ? stretch / s.duration : 0;
  const float length = tween.path.length();
  return length > 0 ? s.duration * stretch / length : 0;
}

void setStretch(PathTweenState& tween, int from, int to) {
  const Path& path = tween.path;
  const float length = path.length();
  const long last = static_cast<long>(path.pointCount()) - 1;
  auto distanceOf = [&](int index, float whenNone) {
    if (index < 0 || last < 0) return whenNone;
    return path.distanceOf(static_cast<std::size_t>(std::min<long>(index, last)));
  };
  tween.from = distanceOf(from, 0);
  tween.to = distanceOf(to, length);
  if (path.closed() && tween.to < tween.from) tween.to += length;

  ++tween.stretchSerial;
  tween.clock = 0;
  tween.fresh = true;
  tween.complete = false;
  tween.cycle = 0;
  tween.distance = tween.from;
  tween.done.complete();  // whoever waited on the abandoned stretch goes on
  tween.done = Completion();
}

bool advance(PathTweenState& tween, Transform& target, float seconds) {
  const bool first = tween.fresh;
  if (first) {
    tween.fresh = false;
  } else {
    tween.clock += static_cast<double>(seconds) * tween.timeScale;
  }
  const PathSettings& s = tween.settings;
  const double duration = stretchDuration(tween);
  const int loops = effectiveLoops(s);
  const bool finished = duration <= 0 || (loops > 0 && tween.clock >= loops * duration - kEndSlack);

  long cycle = 0;
  float part = 1;
  if (finished) {
    // The last pass is held at its end instead of rolling over into another: a Yoyo of 2 loops
    // finishes in cycle 1 with part 1, so fraction 0, back at `from`.
    cycle = duration <= 0 ? 0 : loops - 1;
  } else {
    const double cycles = tween.clock / duration;
    cycle = static_cast<long>(std::floor(cycles));
    part = static_cast<float>(cycles - static_cast<double>(cycle));
  }
  const bool back = s.loop == Loop::Yoyo && cycle % 2 == 1;
  const float fraction = back ? 1 - part : part;
  const float eased = s.timing == Timing::Speed ? fraction : tween::ease(s.ease, fraction);
  const float distance = tween.from + (tween.to - tween.from) * eased;

  // Moved before the events go out, so callbacks find the target at its new place.
  place(tween, target, distance, (tween.to >= tween.from) != back);
  const unsigned serial = tween.stretchSerial;
  reportWaypoints(tween, target, first, cycle, distance);
  // A waypoint callback may have killed the tween or given it another stretch.
  if (tween.killed || tween.stretchSerial != serial) return false;
  // Stored only now: reportWaypoints() needs the last step's values, and a stretch set by a
  // callback has already written its own.
  tween.distance = distance;
  tween.cycle = cycle;
  if (!finished) return false;
  tween.complete = true;
  tween.done.complete();
  return true;
}

}  // namespace eng::path
