/*
 * Measures elapsed time on the steady clock, which wall-clock adjustments do not affect, and logs
 * a warning when a timed call exceeds its threshold.
 */
#include "engine/core/slow_hook_timer.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace eng {

std::int64_t SlowHookTimer::now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void SlowHookTimer::finish() const {
  const double tookMs = static_cast<double>(now() - start_) / 1e6;
  // A time equal to the threshold stays silent; 2,500,000 ns against a threshold of 2 is reported
  // as 2.50 ms.
  if (tookMs <= thresholdMs_) return;
  char took[32];
  std::snprintf(took, sizeof took, "%.2f ms", tookMs);
  logWarning("slow hook: " + behaviour_.typeName() + "." + std::string(callback_) + " on '" +
             behaviour_.gameObject().name() + "' took " + took);
}

}  // namespace eng
