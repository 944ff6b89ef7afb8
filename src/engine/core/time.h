#pragma once
// Frame clock. Scaled time drives gameplay, delayed calls, waits and tweens; unscaled time
// drives the headless run length and the simulated ad service.

#include <cstdint>

namespace eng {

class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;

  // Scaled frame time; inside physics-step hooks it reads the physics step length.
  float delta() const { return inPhysicsStep_ ? kPhysicsStep : delta_; }
  float unscaledDelta() const { return unscaledDelta_; }
  float smoothDelta() const { return smoothDelta_; }
  float physicsStep() const { return kPhysicsStep; }
  float scale() const { return scale_; }
  void setScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
  // Seconds since start, scaled and unscaled.
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  std::uint64_t frameCount() const { return frameCount_; }

 private:
  friend class World;
  void advance(float unscaledDelta);

  float delta_ = 0;
  float unscaledDelta_ = 0;
  float smoothDelta_ = 1.0f / 60.0f;
  float scale_ = 1;
  double time_ = 0;
  double unscaledTime_ = 0;
  std::uint64_t frameCount_ = 0;
  bool inPhysicsStep_ = false;
};

}  // namespace eng
