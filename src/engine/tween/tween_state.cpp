/*
 * Moves one TweenState's value between its start and end and writes it to a transform, to fadeable
 * alphas, or into a message. prepare comes first, when the tween is made, then begin once the
 * delay is over, then apply on each step with an eased fraction. A reversed move or scale settles
 * its ends in prepare and a forward one in begin; value tweens arrive with both ends set and skip
 * that work.
 */
#include "engine/tween/tween_state.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"

namespace eng::tween {
namespace {

vec3 currentVector(const TweenState& tween, const Transform& transform) {
  // A root's world position is its local one; reading that skips a matrix refresh.
  const bool local = tween.local || !transform.parent();
  switch (tween.kind) {
    case TweenKind::Move:
      return local ? transform.localPosition() : transform.position();
    case TweenKind::Scale:
      return transform.localScale();
    default:
      return tween.start;
  }
}

// The current vector with the tween's axes replaced by `value`.
vec3 masked(const TweenState& tween, vec3 current, vec3 value) {
  // Bit n of `axes` stands for component n: axes 2 with current (1, 2, 3) and value (9, 9, 9)
  // gives (1, 9, 3).
  for (int axis = 0; axis < 3; ++axis) {
    if (tween.axes & (1u << axis)) current[axis] = value[axis];
  }
  return current;
}

void writeVector(const TweenState& tween, Transform& transform, vec3 value) {
  // With some axes left out, the current vector is read again for each write, so changes made to
  // those axes by another tween are kept.
  const vec3 next =
      tween.axes == kAllAxes ? value : masked(tween, currentVector(tween, transform), value);
  if (tween.kind == TweenKind::Scale) {
    transform.setLocalScale(next);
  } else if (tween.local) {
    transform.setLocalPosition(next);
  } else {
    transform.setPosition(next);
  }
}

void collectFades(TweenState& tween, GameObject& object) {
  for (Fadeable* fadeable : object.getComponentsInChildren<Fadeable>(true)) {
    FadeTarget target;
    target.fadeable = fadeable;
    // begin and apply test this reference before they touch the raw pointer, which cannot tell
    // that the component is gone.
    target.component = Ref<Component>(dynamic_cast<Component*>(fadeable));
    target.start = target.end = fadeable->alpha();
    tween.fades.push_back(target);
  }
}

void sendUpdate(const TweenState& tween, GameObject& object, vec3 value) {
  // When a target was named but get() gives null, the message is dropped; it does not fall back to
  // the tweened object.
  GameObject* receiver = tween.onUpdateTarget.isSet() ? tween.onUpdateTarget.get() : &object;
  if (!receiver) return;
  switch (tween.valueKind) {
    case ValueKind::Vec2:
      receiver->sendMessage(tween.onUpdate, vec2(value));
      break;
    case ValueKind::Vec3:
      receiver->sendMessage(tween.onUpdate, value);
      break;
    default:
      receiver->sendMessage(tween.onUpdate, value.x);
      break;
  }
}

}  // namespace

void prepare(TweenState& tween, GameObject& object) {
  if (tween.kind == TweenKind::Fade) {
    collectFades(tween, object);
    if (!tween.reverse) return;
    for (FadeTarget& target : tween.fades) {
      target.start = tween.alpha;
      target.fadeable->setAlpha(tween.alpha);
    }
    return;
  }
  if (!tween.reverse || tween.kind == TweenKind::Value) return;
  // The end has to be read before the snap below, or the tween would end where it starts: with y
  // at 100 and a start y of 600, end.y is 100 and the object jumps to 600.
  tween.end = currentVector(tween, object.transform());
  writeVector(tween, object.transform(), tween.start);
}

void begin(TweenState& tween, GameObject& object) {
  tween.begun = true;
  if (tween.kind == TweenKind::Fade) {
    if (tween.reverse) return;
    for (FadeTarget& target : tween.fades) {
      if (!target.component) continue;
      target.start = target.fadeable->alpha();
      target.end = tween.alpha;
    }
    return;
  }
  if (tween.reverse || tween.kind == TweenKind::Value) return;
  const vec3 current = currentVector(tween, object.transform());
  // Axes the options did not name stay where they are, so they start and end there.
  tween.start = current;
  // Moving only y to 50 from (10, 20, 0) gives a start of (10, 20, 0) and an end of (10, 50, 0).
  tween.end = masked(tween, current, tween.end);
}

void apply(TweenState& tween, GameObject& object, float e) {
  switch (tween.kind) {
    case TweenKind::Move:
    case TweenKind::Scale:
      writeVector(tween, object.transform(), tween.start + (tween.end - tween.start) * e);
      break;
    case TweenKind::Fade:
      for (const FadeTarget& target : tween.fades) {
        if (target.component) {
          target.fadeable->setAlpha(target.start + (target.end - target.start) * e);
        }
      }
      break;
    case TweenKind::Value:
      sendUpdate(tween, object, tween.start + (tween.end - tween.start) * e);
      // sendUpdate has already called the method with the value, so leaving here keeps it from
      // being called a second time below.
      return;
  }
  // Other tweens may name a method too; it is told that the frame's value is written.
  if (tween.onUpdate.empty()) return;
  GameObject* receiver = tween.onUpdateTarget.isSet() ? tween.onUpdateTarget.get() : &object;
  if (receiver) receiver->sendMessage(tween.onUpdate);
}

bool conflicts(const TweenState& a, const TweenState& b) {
  if (a.kind != b.kind || a.kind == TweenKind::Value) return false;
  // Local and world moves write the same position, and under a rotated parent a change in world x
  // also shifts local y, so separate axes do not keep them apart.
  if (a.kind == TweenKind::Move && a.local != b.local) return true;
  return (a.axes & b.axes) != 0;
}

}  // namespace eng::tween
