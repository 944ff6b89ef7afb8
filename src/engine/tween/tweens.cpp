/*
 * Turns each public tween call into a kind, a direction and a name for startTween, which has the
 * options read into a state and hands that to the world's TweenSystem. Starting a tween adds the
 * system when the world has none, while stop and count only look it up.
 */
#include "engine/tween/tweens.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "engine/tween/path_tween_system.h"
#include "engine/tween/tween_reader.h"
#include "engine/tween/tween_system.h"

namespace eng::tween {
namespace {

Tween startTween(GameObject& object, const Options& options, TweenKind kind, bool reverse,
                 std::string_view what) {
  auto tween = readTween(kind, reverse, options, what);
  // When no state could be read, the call ends here, before a system is added or the object is
  // touched.
  if (!tween) return Tween();
  return TweenSystem::of(object.world()).start(object, std::move(*tween));
}

}  // namespace

Tween moveTo(GameObject& object, const Options& options) {
  return startTween(object, options, TweenKind::Move, false, "moveTo");
}
Tween moveFrom(GameObject& object, const Options& options) {
  return startTween(object, options, TweenKind::Move, true, "moveFrom");
}
Tween scaleTo(GameObject& object, const Options& options) {
  return startTween(object, options, TweenKind::Scale, false, "scaleTo");
}
Tween scaleFrom(GameObject& object, const Options& options) {
  return startTween(object, options, TweenKind::Scale, true, "scaleFrom");
}
Tween fadeTo(GameObject& object, const Options& options) {
  return startTween(object, options, TweenKind::Fade, false, "fadeTo");
}
Tween fadeFrom(GameObject& object, const Options& options) {
  return startTween(object, options, TweenKind::Fade, true, "fadeFrom");
}
Tween valueTo(GameObject& object, const Options& options) {
  return startTween(object, options, TweenKind::Value, false, "valueTo");
}

void stop(GameObject& object) {
  // Without a system the world has no tweens from these functions, so there is nothing to end.
  if (auto* system = eng::systemOf<TweenSystem>(object.world())) system->stop(object);
}

std::size_t count(const GameObject& object) {
  const auto* system = eng::systemOf<TweenSystem>(object.world());
  return system ? system->count(object) : 0;
}

void install(World& world) {
  TweenSystem::of(world);
  // Path tweens have a system of their own, which starting a tween through the functions above
  // does not add.
  path::PathTweenSystem::of(world);
}

}  // namespace eng::tween
