/*
 * Starts the tween call matching a component's stored action when it goes live, and stops that
 * tween when it no longer is.
 */
#include "engine/tween/tween_on_enable.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace eng::tween {
namespace {

Tween startAction(TweenAction action, GameObject& object, const Options& options) {
  switch (action) {
    case TweenAction::moveTo:
      return moveTo(object, options);
    case TweenAction::moveFrom:
      return moveFrom(object, options);
    case TweenAction::scaleTo:
      return scaleTo(object, options);
    case TweenAction::scaleFrom:
      return scaleFrom(object, options);
    case TweenAction::fadeTo:
      return fadeTo(object, options);
    case TweenAction::fadeFrom:
      return fadeFrom(object, options);
    case TweenAction::valueTo:
      return valueTo(object, options);
  }
  return Tween();
}

}  // namespace

void TweenOnEnable::onLive(bool live) {
  // Stopped first in either case, so going live again cannot leave an earlier tween running unheld
  // beside the new one.
  tween_.stop();
  if (live) tween_ = startAction(action, gameObject(), options);
}

}  // namespace eng::tween
