#pragma once
// A value made the first time it is read, for data that costs much to make and that many runs
// never read (pixels of a texture no window shows, samples of a sound no device plays). Reads
// are thread-safe: the first one makes the value under a lock, later ones only check a flag.
// A copy reads the value of the original.

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>

namespace eng {

template <class T>
class LazyValue {
 public:
  using Maker = std::function<T()>;

  LazyValue() : ready_(true) {}
  explicit LazyValue(T value) : value_(std::move(value)), ready_(true) {}
  explicit LazyValue(Maker make) : make_(std::move(make)), ready_(!make_) {}

  LazyValue(const LazyValue& other) : value_(other.get()), ready_(true) {}
  LazyValue& operator=(const LazyValue& other) {
    if (this != &other) set(other.get());
    return *this;
  }

  const T& get() const {
    if (!ready_.load(std::memory_order_acquire)) make();
    return value_;
  }
  // Whether the value has been made (or was given).
  bool ready() const { return ready_.load(std::memory_order_acquire); }

  void set(T value) {
    const std::lock_guard<std::mutex> lock(mutex_);
    value_ = std::move(value);
    make_ = nullptr;
    ready_.store(true, std::memory_order_release);
  }

 private:
  void make() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (ready_.load(std::memory_order_relaxed)) return;
    value_ = make_();
    make_ = nullptr;
    ready_.store(true, std::memory_order_release);
  }

  mutable std::mutex mutex_;
  mutable T value_{};
  mutable Maker make_;
  mutable std::atomic<bool> ready_;
};

}  // namespace eng
