#pragma once
// Callbacks waiting for the main thread. Any thread may post; the main thread takes the ones
// that are due. Order is by due time, then by the ticket the main thread gave the request, so
// the order never depends on which thread posted first.

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace eng::ads {

class DeliveryQueue {
 public:
  using Callback = std::function<void()>;

  void post(double due, std::uint64_t ticket, Callback callback);
  // Removes and returns every callback with due <= now, in order.
  std::vector<Callback> takeDue(double now);
  std::size_t size() const;

 private:
  struct Entry {
    double due;
    std::uint64_t ticket;
    Callback callback;
  };
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace eng::ads
