#pragma once
// One path tween as the path tween system keeps it (game code holds a PathTween handle).

#include <functional>
#include <string>

#include "engine/core/completion.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/tween/path.h"
#include "engine/tween/path_tween.h"

namespace eng::path {

struct PathTweenState {
  Ref<Transform> target;
  ObjectId targetId;
  Path path;
  PathSettings settings;

  // The stretch being run, as distances along the path (to < from runs backwards; to may pass
  // length() on a closed path).
  float from = 0;
  float to = 0;

  double clock = 0;   // seconds of the tween's own time since the stretch began
  bool fresh = true;  // its first step counts no time and places the target at the start
  float timeScale = 1;
  bool paused = false;
  bool complete = false;
  bool killed = false;
  Completion done;

  float distance = 0;          // where it last put the target
  long cycle = 0;              // loop count reached at the last step
  unsigned stretchSerial = 0;  // bumped by each restriction, so callbacks can be told apart

  std::function<void(int)> onWaypoint;
  std::string waypointMessage;
};

// Seconds one pass over the current stretch takes.
float stretchDuration(const PathTweenState& tween);
// Sets the stretch from point indices (-1 as in PathTween::restrict) and rewinds.
void setStretch(PathTweenState& tween, int from, int to);
// Advances by `seconds` of scaled time and moves the target; true when it just completed.
bool advance(PathTweenState& tween, Transform& target, float seconds);

}  // namespace eng::path
