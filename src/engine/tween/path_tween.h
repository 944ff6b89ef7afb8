#pragma once
// Path tweens: a transform carried along a path (path.h), for traffic and other scenery on
// waypoint routes.
//
//   eng::path::PathSettings settings;
//   settings.kind = eng::path::PathKind::Curved;
//   settings.timing = eng::path::Timing::Speed;   // duration is then units per second
//   settings.duration = 5;
//   settings.orient = true;
//   eng::path::PathTween tween = eng::path::start(car.transform(), points, settings);
//   tween.restrict(2, 3);                         // only from waypoint 2 to waypoint 3
//   co_await eng::waitFor(tween.completion());
//
// Under speed timing the distance grows at a steady rate (the ease is linear); under time
// timing `duration` is the seconds for the whole path and the ease shapes it. A restricted
// stretch takes its share of that time, or its length over the speed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/completion.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/path.h"

namespace eng {
class Transform;
}

namespace eng::path {

enum class Timing { Time, Speed };
// Restart jumps back to the start of the stretch; Yoyo turns back, each way counting one loop.
enum class Loop { None, Restart, Yoyo };

enum class Axes : std::uint8_t { None = 0, X = 1, Y = 2, Z = 4, All = 7 };
constexpr Axes operator|(Axes a, Axes b) {
  return static_cast<Axes>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool has(Axes set, int axis) {
  return (static_cast<std::uint8_t>(set) >> axis) & 1u;
}

struct PathSettings {
  PathKind kind = PathKind::Curved;
  bool closed = false;
  bool local = false;  // drive the local position (points in the parent's space)

  Timing timing = Timing::Time;
  float duration = 1;                      // seconds for the whole path, or units per second
  tween::Ease ease = tween::Ease::linear;  // time timing only
  Loop loop = Loop::None;
  int loops = 1;  // -1: for ever

  // Face along the path, looking `lookAhead` of the path's length ahead; locked rotation axes
  // keep their current Euler angles.
  bool orient = false;
  float lookAhead = 0.0001f;
  Axes lockRotation = Axes::None;
  // Locked position axes are left as they are.
  Axes lockPosition = Axes::None;

  bool paused = false;   // made paused: waits for play()
  bool autoKill = true;  // killed when complete; otherwise it stays to be restricted and replayed
};

struct PathTweenState;

class PathTween {
 public:
  PathTween() = default;
  explicit PathTween(const std::shared_ptr<PathTweenState>& state) : state_(state) {}

  // Not killed (a complete tween that is not auto-killed is still alive).
  bool alive() const;
  void play();
  void pause();
  // Ends it where it is; its completion is signalled.
  void kill();
  bool isPaused() const;
  // Alive, not paused and not complete.
  bool isPlaying() const;
  bool isComplete() const;

  // Scales the time it runs in (on top of the world's time scale).
  void setTimeScale(float scale);
  float timeScale() const;

  // Runs only the stretch from point `from` to point `to` (-1: the very first point, or the
  // end of the path, which on a closed path is the first point again). Rewinds to the stretch's
  // start, keeps playing or paused as it was and gives a new completion. On a closed path a
  // stretch may wrap past the first point; on an open one it may run backwards.
  void restrict(int from, int to);
  // Back to the whole path.
  void unrestrict();

  // Signalled when the current run (or stretch) is complete, or the tween is killed.
  Completion completion() const;

  // Called with the point's index each time the tween reaches a waypoint.
  void onWaypoint(std::function<void(int)> callback);
  // Sends the named method, with the index as a number, to the target's object at waypoints.
  void setWaypointMessage(std::string method);

  // Distance along the path where it last put its target.
  float distance() const;
  const Path* path() const;

 private:
  std::shared_ptr<PathTweenState> locked() const;
  std::weak_ptr<PathTweenState> state_;
};

// Carries `target` along a path through `points`, made per the settings.
PathTween start(Transform& target, std::vector<vec3> points, const PathSettings& settings);

// Every path tween of a transform.
void pauseAll(Transform& target);
void playAll(Transform& target);
void killAll(Transform& target);
std::size_t count(const Transform& target);

}  // namespace eng::path
