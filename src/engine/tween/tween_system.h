#pragma once
// Runs every tween of a world in the frame's tween step (after routines), in scaled time: at
// time scale 0 tweens hold. A tween's first step counts no time, so a tween of 1 s started in
// frame N (in any step) reaches its end in the frame one second later. Tweens of an inactive
// object hold too; tweens of a destroyed object end silently.
//
// When a move, scale or fade tween gets past its delay it takes over from the running tweens
// of the same kind on its object that drive an axis it drives; those end without their
// "oncomplete" call. Value tweens never take over, so several may feed one method.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/system.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_state.h"

namespace eng::tween {

class TweenSystem final : public System {
 public:
  // The world's tween system, added on first use (see install in tweens.h). One added while the
  // world walks its systems joins once that walk is over.
  static TweenSystem& of(World& world);

  void afterRoutines(World& world) override;
  // Advances every tween by `seconds` of scaled time.
  void step(float seconds);

  // Registers a tween read from options: a "from" tween snaps to its start here.
  Tween start(GameObject& object, TweenState tween);
  // Ends every tween of the object, without "oncomplete" calls.
  void stop(const GameObject& object);
  std::size_t count(const GameObject& object) const;
  std::size_t count() const;

 private:
  void advance(TweenState& tween, float seconds);
  void takeOver(TweenState& tween);
  void finish(TweenState& tween, GameObject& object);
  void sweep();

  std::vector<std::shared_ptr<TweenState>> tweens_;
  std::vector<std::shared_ptr<TweenState>> incoming_;  // started while stepping
  std::unordered_map<ObjectId, std::vector<TweenState*>, ObjectIdHash> byObject_;
  bool stepping_ = false;
};

}  // namespace eng::tween
