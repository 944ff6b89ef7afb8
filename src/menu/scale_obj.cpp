/*
 * Plays a scale tween that ends at the object's own scale. That scale is recorded once, before the
 * first play, and onHidden restores it, so a replay does not take a half-grown size as its goal.
 */
#include "menu/scale_obj.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

void ScaleObj::describe(eng::ClassInfo<ScaleObj>& c) {
  c.name("ScaleObj")
      .field("_xx", &ScaleObj::_xx)
      .field("_yy", &ScaleObj::_yy)
      .field("_time", &ScaleObj::_time)
      .field("_delay", &ScaleObj::_delay);
}

void ScaleObj::onFirstFrame() {
  restScale_ = transform().localScale();
  started_ = true;
  play();
}

void ScaleObj::onShown() {
  // Before the first frame no rest scale is recorded yet; onFirstFrame records it and plays.
  if (started_) play();
}

void ScaleObj::onHidden() {
  if (!started_) return;
  // Stopped first, so the tween cannot write over the restored scale.
  pulse_.stop();
  transform().setLocalScale(restScale_);
}

void ScaleObj::play() {
  pulse_ = eng::tween::scaleFrom(gameObject(), eng::tween::Options()
                                                   .set("x", _xx)
                                                   .set("y", _yy)
                                                   .set("time", _time)
                                                   .set("delay", _delay)
                                                   .set("easetype", _easetype)
                                                   .set("looptype", _looptype));
}
