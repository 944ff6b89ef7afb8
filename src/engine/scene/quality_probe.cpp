/*
 * Judges a scene's speed by the median of 60 frame times, taken after 30 skipped ones, and
 * proposes one level lower when it is over budget.
 */
#include "engine/scene/quality_probe.h"

#include <algorithm>

namespace eng {

void QualityProbe::restart() {
  // decided_ is left alone, so a step down also ends measuring for later scenes.
  seen_ = 0;
  samples_.clear();
}

std::optional<QualityProbe::StepDown> QualityProbe::report(float frameSeconds, int level) {
  if (!measuring()) return std::nullopt;
  if (++seen_ <= kSkippedFrames) return std::nullopt;
  samples_.push_back(frameSeconds);
  if (static_cast<int>(samples_.size()) < kMeasuredFrames) return std::nullopt;
  auto middle = samples_.begin() + static_cast<std::ptrdiff_t>(samples_.size() / 2);
  std::nth_element(samples_.begin(), middle, samples_.end());
  const float median = *middle;
  samples_.clear();
  if (median <= kBudgetSeconds || level <= 0) return std::nullopt;
  decided_ = true;
  return StepDown{level - 1, median};
}

}  // namespace eng
