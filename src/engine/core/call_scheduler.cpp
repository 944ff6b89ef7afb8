/*
 * Keeps two views of the same calls: a timeline sorted by due time and serial, and for each target
 * an unsorted list of its keys, so work on one behaviour need not walk the whole timeline.
 * Scheduling and cancelling change both; runDue changes the timeline itself, then calls rekey or
 * forget to bring the list into line.
 */
#include "engine/core/call_scheduler.h"

#include <algorithm>

namespace eng {

void CallScheduler::schedule(ObjectId target, std::size_t method, double due, float period,
                             std::uint64_t frame) {
  // The serial keeps keys distinct: two calls both due at 2.0 are each stored, and run in the
  // order made.
  const Key key{due, nextSerial_++};
  timeline_.emplace(key, Call{target, method, period, frame});
  byTarget_[target].push_back(key);
}

void CallScheduler::forget(ObjectId target, const Key& key) {
  const auto found = byTarget_.find(target);
  if (found == byTarget_.end()) return;
  std::vector<Key>& keys = found->second;
  const auto at = std::find(keys.begin(), keys.end(), key);
  // The order of a target's keys carries no meaning, so the last one fills the gap.
  if (at != keys.end()) {
    *at = keys.back();
    keys.pop_back();
  }
  if (keys.empty()) byTarget_.erase(found);
}

void CallScheduler::rekey(ObjectId target, const Key& from, const Key& to) {
  std::vector<Key>& keys = byTarget_[target];
  const auto at = std::find(keys.begin(), keys.end(), from);
  if (at != keys.end()) {
    *at = to;
  } else {
    keys.push_back(to);
  }
}

void CallScheduler::cancel(ObjectId target, std::optional<std::size_t> method) {
  const auto found = byTarget_.find(target);
  if (found == byTarget_.end()) return;
  std::vector<Key>& keys = found->second;
  std::erase_if(keys, [&](const Key& key) {
    const auto entry = timeline_.find(key);
    if (entry == timeline_.end()) return true;
    // Calls to other methods keep their keys, so the target's entry may outlive this cancel.
    if (method && entry->second.method != *method) return false;
    timeline_.erase(entry);
    return true;
  });
  if (keys.empty()) byTarget_.erase(found);
}

bool CallScheduler::pending(ObjectId target, std::optional<std::size_t> method) const {
  const auto found = byTarget_.find(target);
  if (found == byTarget_.end()) return false;
  if (!method) return !found->second.empty();
  return std::any_of(found->second.begin(), found->second.end(), [&](const Key& key) {
    const auto entry = timeline_.find(key);
    return entry != timeline_.end() && entry->second.method == *method;
  });
}

}  // namespace eng
