#pragma once
// Handle of a started tween. Copies name the same tween; a handle outlives its tween safely.

#include <memory>

#include "engine/core/completion.h"

namespace eng::tween {

struct TweenState;

class Tween {
 public:
  // A tween that never started (its options were wrong): already complete.
  Tween();
  explicit Tween(const std::shared_ptr<TweenState>& state);

  // Started, and not yet finished, stopped or ended with its object.
  bool isRunning() const;
  // Signalled when the tween ends for any reason, so a routine waiting on it never hangs.
  Completion completion() const { return done_; }
  // Ends the tween where it is, without its "oncomplete" call.
  void stop();

  bool started() const { return started_; }

 private:
  std::weak_ptr<TweenState> state_;
  Completion done_;
  bool started_ = false;
};

}  // namespace eng::tween
