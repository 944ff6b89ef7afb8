#pragma once
// Runs every path tween of a world in the frame's tween step (after routines), in scaled time
// times each tween's own time scale. Paused and complete tweens hold; tweens of an inactive
// object hold; tweens of a destroyed transform end silently.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/path_tween_state.h"

namespace eng::path {

class PathTweenSystem final : public System {
 public:
  // The world's path tween system, added on first use (see eng::tween::install).
  static PathTweenSystem& of(World& world);

  void afterRoutines(World& world) override;
  void step(float seconds);

  PathTween start(Transform& target, Path path, const PathSettings& settings);

  void pauseAll(const Transform& target);
  void playAll(const Transform& target);
  void killAll(const Transform& target);
  std::size_t count(const Transform& target) const;
  std::size_t count() const;

 private:
  template <class Fn>
  void forTarget(const Transform& target, Fn&& fn);
  void sweep();

  std::vector<std::shared_ptr<PathTweenState>> tweens_;
  std::vector<std::shared_ptr<PathTweenState>> incoming_;  // started while stepping
  bool stepping_ = false;
};

}  // namespace eng::path
