#pragma once
// Delayed and repeating calls by method name, ordered by due time and then by the order in which
// they were made. Scheduling and cancelling cost O(log n); a frame with nothing due costs O(1).

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace eng {

class CallScheduler {
 public:
  struct Call {
    ObjectId target;     // the behaviour
    std::size_t method;  // index into its class's method table
    float period;        // < 0 for a one-off call
    std::uint64_t armedFrame;
  };

  void schedule(ObjectId target, std::size_t method, double due, float period, std::uint64_t frame);
  // Cancels the target's calls to `method`, or all of them.
  void cancel(ObjectId target, std::optional<std::size_t> method = std::nullopt);
  bool pending(ObjectId target, std::optional<std::size_t> method = std::nullopt) const;
  std::size_t size() const { return timeline_.size(); }

  // Runs every call due by `now`, except those made or re-armed in `frame`. A repeating call is
  // re-armed before it runs (so it may cancel itself), at its last due time plus its period, or
  // at `now` when that has passed.
  template <class Run>
  void runDue(double now, std::uint64_t frame, Run&& run);

 private:
  struct Key {
    double due;
    std::uint64_t serial;
    friend bool operator<(const Key& a, const Key& b) {
      return a.due < b.due || (a.due == b.due && a.serial < b.serial);
    }
    friend bool operator==(const Key&, const Key&) = default;
  };

  void forget(ObjectId target, const Key& key);
  // The target's call under `from` is now under `to`.
  void rekey(ObjectId target, const Key& from, const Key& to);

  std::map<Key, Call> timeline_;
  std::unordered_map<ObjectId, std::vector<Key>, ObjectIdHash> byTarget_;
  std::uint64_t nextSerial_ = 1;
};

template <class Run>
void CallScheduler::runDue(double now, std::uint64_t frame, Run&& run) {
  auto it = timeline_.begin();
  while (it != timeline_.end() && it->first.due <= now) {
    if (it->second.armedFrame == frame) {
      ++it;
      continue;
    }
    const Key key = it->first;
    const Call call = it->second;
    if (call.period >= 0) {
      // Re-armed in its own node: a crowd's repeating calls allocate nothing as they come round.
      const double next = key.due + call.period;
      const Key rearmed{next > now ? next : now, nextSerial_++};
      auto node = timeline_.extract(it);
      node.key() = rearmed;
      node.mapped().armedFrame = frame;
      timeline_.insert(std::move(node));
      rekey(call.target, key, rearmed);
    } else {
      timeline_.erase(it);
      forget(call.target, key);
    }
    run(call);
    // The call may have added or cancelled others; everything before `key` still here was
    // armed in this frame, so carry on from there.
    it = timeline_.lower_bound(key);
  }
}

}  // namespace eng
