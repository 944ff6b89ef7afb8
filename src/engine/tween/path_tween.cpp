/*
 * Lets callers steer a running path tween through a handle that doesn't keep it alive. Controls go
 * through locked(), so they do nothing once the tween is killed or its state is gone. A few
 * queries read the state directly and still answer after a kill. The free functions act on a
 * target's tweens through its world's PathTweenSystem; all but start() accept that there is none.
 */
#include "engine/tween/path_tween.h"

#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "engine/tween/path_tween_state.h"
#include "engine/tween/path_tween_system.h"

namespace eng::path {

std::shared_ptr<PathTweenState> PathTween::locked() const {
  auto state = state_.lock();
  return state && !state->killed ? state : nullptr;
}

bool PathTween::alive() const {
  return locked() != nullptr;
}

void PathTween::play() {
  if (auto s = locked()) s->paused = false;
}

void PathTween::pause() {
  if (auto s = locked()) s->paused = true;
}

// The killed flag goes up before done completes, so code reacting to the completion already finds
// the handle dead. A second call gets null from locked() and can't complete it again.
void PathTween::kill() {
  if (auto s = locked()) {
    s->killed = true;
    s->done.complete();
  }
}

bool PathTween::isPaused() const {
  const auto s = locked();
  return s && s->paused;
}

bool PathTween::isPlaying() const {
  const auto s = locked();
  return s && !s->paused && !s->complete;
}

// Skips locked(), so a tween that completed and was then killed still reports true until its state
// is freed.
bool PathTween::isComplete() const {
  const auto s = state_.lock();
  return s && s->complete;
}

void PathTween::setTimeScale(float scale) {
  // Negative scales are stored as 0: -0.5 becomes 0.
  if (auto s = locked()) s->timeScale = scale < 0 ? 0 : scale;
}

float PathTween::timeScale() const {
  const auto s = locked();
  return s ? s->timeScale : 1;
}

void PathTween::restrict(int from, int to) {
  if (auto s = locked()) setStretch(*s, from, to);
}

void PathTween::unrestrict() {
  restrict(-1, -1);
}

Completion PathTween::completion() const {
  if (const auto s = state_.lock()) return s->done;
  Completion none;  // never started, or long gone: nothing to wait for
  none.complete();
  return none;
}

void PathTween::onWaypoint(std::function<void(int)> callback) {
  if (auto s = locked()) s->onWaypoint = std::move(callback);
}

void PathTween::setWaypointMessage(std::string method) {
  if (auto s = locked()) s->waypointMessage = std::move(method);
}

float PathTween::distance() const {
  const auto s = state_.lock();
  return s ? s->distance : 0;
}

// The pointer reaches into the shared state without owning it, so don't keep it beyond the tween's
// life.
const Path* PathTween::path() const {
  const auto s = state_.lock();
  return s ? &s->path : nullptr;
}

PathTween start(Transform& target, std::vector<vec3> points, const PathSettings& settings) {
  return PathTweenSystem::of(target.world())
      .start(target, Path(std::move(points), settings.kind, settings.closed), settings);
}

void pauseAll(Transform& target) {
  if (auto* system = eng::systemOf<PathTweenSystem>(target.world())) system->pauseAll(target);
}

void playAll(Transform& target) {
  if (auto* system = eng::systemOf<PathTweenSystem>(target.world())) system->playAll(target);
}

void killAll(Transform& target) {
  if (auto* system = eng::systemOf<PathTweenSystem>(target.world())) system->killAll(target);
}

std::size_t count(const Transform& target) {
  const auto* system = eng::systemOf<PathTweenSystem>(target.world());
  return system ? system->count(target) : 0;
}

}  // namespace eng::path
