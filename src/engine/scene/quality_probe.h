#pragma once
// The automatic quality choice: after a scene has loaded it skips the frames that upload its
// meshes, measures what the next frames cost, and steps the quality down when they are too slow
// for a steady frame rate. It only ever steps down, and once down it stays there for the run, so
// the picture never flickers between levels; a cheap scene (the menu) leaves the level alone.

#include <optional>
#include <vector>

namespace eng {

class QualityProbe {
 public:
  static constexpr int kSkippedFrames = 30;
  static constexpr int kMeasuredFrames = 60;
  // A median frame over this (under 50 frames a second) steps down a level.
  static constexpr float kBudgetSeconds = 0.020f;

  // A scene has loaded: measure its first frames.
  void restart();
  struct StepDown {
    int level;            // the level to use now
    float medianSeconds;  // what the measured frames cost
  };
  // One frame's cost in seconds (update and draw, as the display measured it) at `level`.
  // Says so when the measurement has decided on a lower level.
  std::optional<StepDown> report(float frameSeconds, int level);
  bool measuring() const { return !decided_ && seen_ < kSkippedFrames + kMeasuredFrames; }

 private:
  int seen_ = 0;
  bool decided_ = false;  // stepped down: nothing more to measure this run
  std::vector<float> samples_;
};

}  // namespace eng
