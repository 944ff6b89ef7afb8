#pragma once
// A tween that content sets up on an object and switches on later: each time the component
// becomes live (enabled, on an active object) it starts its tween from its options; when it
// stops being live its tween stops where it is.
//
//   panel.addComponent<eng::tween::TweenOnEnable>(eng::tween::TweenAction::scaleFrom,
//       Options().set("scale", vec3(0)).set("time", 0.4f), false);  // enabled later
//
// Made disabled, it waits without touching the object (a "from" tween snaps only once it starts).

#include "engine/core/component.h"
#include "engine/tween/options.h"
#include "engine/tween/tween.h"

namespace eng::tween {

enum class TweenAction { moveTo, moveFrom, scaleTo, scaleFrom, fadeTo, fadeFrom, valueTo };

class TweenOnEnable final : public Component {
 public:
  TweenOnEnable() = default;
  TweenOnEnable(TweenAction action, Options options, bool enabled = true)
      : action(action), options(std::move(options)) {
    setEnabled(enabled);  // before attach: only records the flag
  }
  // A copy starts its own tween when it goes live.
  TweenOnEnable(const TweenOnEnable& other)
      : Component(other), action(other.action), options(other.options) {}

  TweenAction action = TweenAction::moveTo;
  Options options;

  // The tween of the last time it went live.
  const Tween& tween() const { return tween_; }

 protected:
  void onLive(bool live) override;

 private:
  Tween tween_;
};

}  // namespace eng::tween
