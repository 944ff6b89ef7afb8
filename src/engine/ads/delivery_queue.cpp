/*
 * Posting threads append entries under the mutex; takeDue moves the due ones out under the same
 * lock, then sorts them after releasing it. Callbacks are returned rather than run, so they can
 * post again without deadlocking.
 */
#include "engine/ads/delivery_queue.h"

#include <algorithm>
#include <iterator>

namespace eng::ads {

void DeliveryQueue::post(double due, std::uint64_t ticket, Callback callback) {
  const std::lock_guard lock(mutex_);
  entries_.push_back(Entry{due, ticket, std::move(callback)});
}

std::vector<DeliveryQueue::Callback> DeliveryQueue::takeDue(double now) {
  std::vector<Entry> due;
  {
    const std::lock_guard lock(mutex_);
    // With now at 5, due times 7, 4, 5 become 4, 5, 7 and firstLater points at the 7, which stays
    // queued.
    const auto firstLater = std::stable_partition(
        entries_.begin(), entries_.end(), [now](const Entry& entry) { return entry.due <= now; });
    due.assign(std::make_move_iterator(entries_.begin()), std::make_move_iterator(firstLater));
    entries_.erase(entries_.begin(), firstLater);
  }
  std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due < b.due : a.ticket < b.ticket;
  });
  std::vector<Callback> callbacks;
  callbacks.reserve(due.size());
  for (Entry& entry : due) callbacks.push_back(std::move(entry.callback));
  return callbacks;
}

std::size_t DeliveryQueue::size() const {
  const std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace eng::ads
