/*
 * Steps both clocks by one frame; the smoothed delta closes a tenth of its gap.
 */
#include "engine/core/time.h"

namespace eng {

void Time::advance(float unscaledDelta) {
  unscaledDelta_ = unscaledDelta;
  delta_ = unscaledDelta * scale_;
  time_ += delta_;
  unscaledTime_ += unscaledDelta;
  smoothDelta_ += (unscaledDelta - smoothDelta_) * 0.1f;
  ++frameCount_;
}

}  // namespace eng
