#pragma once
// Times one hook or named call when the world is asked to watch for slow ones, and logs it as a
// warning when it took longer than the threshold: a developer's switch (stomp --slow-hooks MS)
// for finding the behaviour that costs a frame. Off, it costs one comparison.

#include <cstdint>
#include <string_view>

namespace eng {

class Behaviour;

class SlowHookTimer {
 public:
  SlowHookTimer(double thresholdMs, const Behaviour& behaviour, std::string_view callback)
      : thresholdMs_(thresholdMs),
        behaviour_(behaviour),
        callback_(callback),
        start_(thresholdMs > 0 ? now() : 0) {}
  SlowHookTimer(const SlowHookTimer&) = delete;
  SlowHookTimer& operator=(const SlowHookTimer&) = delete;
  ~SlowHookTimer() {
    if (thresholdMs_ > 0) finish();
  }

 private:
  static std::int64_t now();  // steady clock, nanoseconds
  void finish() const;

  double thresholdMs_;
  const Behaviour& behaviour_;
  std::string_view callback_;
  std::int64_t start_;
};

}  // namespace eng
