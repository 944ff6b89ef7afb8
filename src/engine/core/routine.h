#pragma once
// Routines: stepwise behaviour code written as C++20 coroutines.
//
//   eng::Routine AdManager::callnextscene() {
//     co_await eng::waitSeconds(4);
//     ...
//   }
//
// A routine runs at once up to its first wait when started, then resumes in the routines step
// of later frames (never in the frame in which it suspended). Waits: the next frame, seconds of
// scaled time, a condition, a Completion (tween, path tween) or another routine, which is then
// started and awaited. Routines of an object stop when it is hidden or destroyed, or on request.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/completion.h"

namespace eng {

class Routine;

struct RoutineWait {
  enum class Kind { Frame, Seconds, Condition, Completion, Child };
  RoutineWait() = default;
  explicit RoutineWait(Kind k) : kind(k) {}
  Kind kind = Kind::Frame;
  double until = 0;  // Seconds: scaled time at which to resume
  float seconds = 0;
  std::function<bool()> condition;
  Completion completion;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine* child = nullptr;  // a routine awaited by this one, waiting to be started

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine starts it and resumes the awaiting one when it has finished.
  bool await_ready() const noexcept { return !handle_; }
  void await_suspend(Handle awaiting) noexcept {
    awaiting.promise().wait = RoutineWait{RoutineWait::Kind::Child};
    awaiting.promise().child = this;
  }
  void await_resume() const noexcept {}

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resume in the next frame.
inline detail::WaitAwaiter nextFrame() {
  return {RoutineWait{RoutineWait::Kind::Frame}};
}
// Resume once this many seconds of scaled time have passed (frozen at time scale 0).
inline detail::WaitAwaiter waitSeconds(float seconds) {
  RoutineWait wait{RoutineWait::Kind::Seconds};
  wait.seconds = seconds;
  return {std::move(wait)};
}
// Resume in the first frame in which the condition holds.
inline detail::WaitAwaiter waitUntil(std::function<bool()> condition) {
  RoutineWait wait{RoutineWait::Kind::Condition};
  wait.condition = std::move(condition);
  return {std::move(wait)};
}
// Resume once the completion is signalled (a tween finishing, for one).
inline detail::WaitAwaiter waitFor(Completion completion) {
  RoutineWait wait{RoutineWait::Kind::Completion};
  wait.completion = std::move(completion);
  return {std::move(wait)};
}

// A started routine, for stopping it or waiting on it.
struct RoutineHandle {
  std::uint64_t serial = 0;
  Completion finished;
};

}  // namespace eng
