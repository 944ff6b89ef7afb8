#pragma once
// The behaviours that have one particular per-frame hook. Only behaviours whose class defines
// the hook are listed, so a frame never calls an empty function.

#include <vector>

namespace eng {

class Behaviour;

class HookList {
 public:
  using Hook = void (*)(Behaviour&);

  void add(Behaviour& behaviour, Hook hook) { entries_.push_back({&behaviour, hook}); }
  // Drops behaviours that are being destroyed; call before they are freed.
  void purge();
  std::size_t size() const { return entries_.size(); }

  // Calls the hook of every listed behaviour that passes `eligible`, in the order they were
  // added. Behaviours added meanwhile wait for the next run.
  template <class Eligible, class Call>
  void run(Eligible&& eligible, Call&& call) {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Entry entry = entries_[i];
      if (eligible(*entry.behaviour)) call(*entry.behaviour, entry.hook);
    }
  }

 private:
  struct Entry {
    Behaviour* behaviour;
    Hook hook;
  };
  std::vector<Entry> entries_;
};

}  // namespace eng
