#pragma once
// One background thread that runs jobs in the order they were submitted, standing in for the
// network thread of a real ad SDK.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace eng::ads {

class WorkerThread {
 public:
  WorkerThread();
  // Jobs not yet started are dropped; a running one is finished first.
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  void submit(std::function<void()> job);
  // Blocks until every job submitted so far has run; false when `limit` passed first.
  bool waitIdle(std::chrono::milliseconds limit);

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  std::uint64_t submitted_ = 0;
  std::uint64_t finished_ = 0;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once everything above exists
};

}  // namespace eng::ads
