#pragma once
// One running tween as the tween system keeps it. Game code never sees this: it holds a Tween
// handle (tween.h) and the free functions of tweens.h build these from option tables.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/completion.h"
#include "engine/core/fadeable.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/options.h"

namespace eng::tween {

enum class TweenKind { Move, Scale, Fade, Value };

// Components of a vector a move or scale tween drives; the others are left alone, so a tween
// of "y" and one of "x" can run side by side.
inline constexpr std::uint8_t kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAllAxes = 7;

struct FadeTarget {
  Ref<Component> component;
  Fadeable* fadeable = nullptr;  // the same component, valid while `component` is alive
  float start = 1;
  float end = 1;
};

struct TweenState {
  TweenKind kind = TweenKind::Move;
  Ref<GameObject> object;
  ObjectId objectId;  // kept after the object is gone, to find the tween's index entry

  // Timing.
  float delay = 0;
  float duration = 1;
  Ease ease = Ease::easeOutExpo;
  LoopType loop = LoopType::none;

  // What it drives.
  bool local = false;    // move: local rather than world position
  bool reverse = false;  // a "from" tween: snapped to `start` when made, heading back
  std::uint8_t axes = kAllAxes;
  vec3 start{0};  // move, scale, value (a number in x, a 2D vector in x and y)
  vec3 end{0};
  ValueKind valueKind = ValueKind::Number;
  float alpha = 1;  // fade: the alpha faded to, or from
  std::vector<FadeTarget> fades;

  // Callbacks by method name.
  std::string onUpdate;
  Ref<GameObject> onUpdateTarget;
  std::string onComplete;
  Ref<GameObject> onCompleteTarget;

  // Progress: seconds of scaled time since the tween's first step.
  double clock = 0;
  bool fresh = true;   // not stepped yet: its first step counts no time
  bool begun = false;  // the delay is over and the start values are taken
  bool ended = false;
  Completion done;
};

// When made: a "from" tween takes its end from the object and snaps to its start; a fade finds
// its fadeable components.
void prepare(TweenState& tween, GameObject& object);
// When the delay is over: a "to" tween takes its start from the object.
void begin(TweenState& tween, GameObject& object);
// Writes the value at eased fraction `e` (0 the start, 1 the end) and sends "onupdate".
void apply(TweenState& tween, GameObject& object, float e);
// Two tweens that cannot both drive the same object: the later one takes over.
bool conflicts(const TweenState& a, const TweenState& b);

}  // namespace eng::tween
