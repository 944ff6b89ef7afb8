/*
 * Feeds a locked job queue to one thread and counts submitted and finished jobs, so that
 * waitIdle() can tell when earlier work is done.
 */
#include "engine/ads/worker_thread.h"

namespace eng::ads {

WorkerThread::WorkerThread() : thread_([this] { run(); }) {}

WorkerThread::~WorkerThread() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the lock, so run() cannot miss it between testing its condition and going to
    // sleep.
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  thread_.join();
}

void WorkerThread::submit(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    ++submitted_;
  }
  wake_.notify_one();
}

bool WorkerThread::waitIdle(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  // Jobs submitted during the wait do not prolong it.
  const std::uint64_t target = submitted_;
  return idle_.wait_for(lock, limit, [&] { return finished_ >= target; });
}

void WorkerThread::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // Unlocked while the job runs, so submit() is not held up by it.
    lock.unlock();
    job();
    lock.lock();
    ++finished_;
    idle_.notify_all();
  }
}

}  // namespace eng::ads
