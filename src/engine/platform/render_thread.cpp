/*
 * Runs one piece of work at a time on a thread that owns the GL context. A single slot, guarded by
 * the mutex, holds the work; one condition variable signals both its filling and its emptying.
 */
#include "engine/platform/render_thread.h"

#include <utility>

#include "engine/platform/window.h"

namespace eng {

RenderThread::RenderThread(Window& window) : window_(window) {
  window_.releaseCurrent();  // a context is current on one thread at a time
  // Started last, once the context is free for loop to take.
  thread_ = std::thread([this] { loop(); });
}

RenderThread::~RenderThread() {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !work_; });
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
  window_.makeCurrent();
}

void RenderThread::post(std::function<void()> work) {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !work_; });
    work_ = std::move(work);
  }
  changed_.notify_all();
}

void RenderThread::run(const std::function<void()>& work) {
  // Capturing by reference is fine because wait keeps the caller here until the work has run.
  post([&work] { work(); });
  wait();
}

void RenderThread::wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !work_; });
}

void RenderThread::loop() {
  window_.makeCurrent();
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return work_ || stopping_; });
    if (!work_) break;  // stopping, with nothing left to do
    // Unlocked while drawing, so other threads can take the mutex and sleep on the condition.
    lock.unlock();
    work_();
    lock.lock();
    // Emptied only after the work returns: a full slot is what marks it as in flight.
    work_ = nullptr;
    changed_.notify_all();
  }
  lock.unlock();
  window_.releaseCurrent();
}

}  // namespace eng
