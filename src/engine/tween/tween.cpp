/*
 * Lets callers watch and stop a tween through a weak reference, with a completion held in the
 * handle itself so it outlasts the tween's state.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_state.h"

namespace eng::tween {

Tween::Tween() {
  done_.complete();
}

Tween::Tween(const std::shared_ptr<TweenState>& state)
    : state_(state), done_(state->done), started_(true) {}

bool Tween::isRunning() const {
  const auto state = state_.lock();
  return state && !state->ended;
}

void Tween::stop() {
  if (const auto state = state_.lock(); state && !state->ended) {
    state->ended = true;
    state->done.complete();
  }
}

}  // namespace eng::tween
