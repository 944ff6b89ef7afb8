/*
 * Drives coroutines from their start to the destruction of their frames. start takes over the
 * handle, records an entry and resumes it at once; each suspension is then armed with the current
 * frame number, and step resumes the entries whose wait is over. Finishing or stopping marks an
 * entry over and completes its Completion, which is also what a parent routine waits on. collect,
 * run at the end of step, frees what was marked.
 */
#include "engine/core/routine_runner.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace eng {

RoutineRunner::~RoutineRunner() {
  for (Entry& entry : entries_) {
    if (entry.handle) entry.handle.destroy();
  }
}

RoutineHandle RoutineRunner::start(Behaviour& owner, Routine routine, std::string name,
                                   const Time& time) {
  RoutineHandle handle{nextSerial_++, Completion{}};
  Routine::Handle h = routine.release();
  if (!h) {
    // An empty routine counts as finished already, so code waiting on the handle is not left
    // hanging.
    handle.finished.complete();
    return handle;
  }
  entries_.push_back(Entry{owner.id(), &owner, std::move(name), h, handle.serial, time.frameCount(),
                           handle.finished});
  // Lowered again only in collect, so the count includes entries that are over but not yet freed.
  ++owner.routineCount_;
  resume(entries_.size() - 1, time);
  return handle;
}

bool RoutineRunner::ready(const Entry& entry, const Time& time) const {
  // A routine suspended in frame 10 is not ready before frame 11, even if its condition already
  // holds.
  if (entry.suspendedFrame >= time.frameCount()) return false;
  const RoutineWait& wait = entry.handle.promise().wait;
  switch (wait.kind) {
    case RoutineWait::Kind::Frame:
      return true;
    case RoutineWait::Kind::Seconds:
      return time.time() >= wait.until;
    case RoutineWait::Kind::Condition:
      return !wait.condition || wait.condition();
    case RoutineWait::Kind::Completion:
    case RoutineWait::Kind::Child:
      return wait.completion.done();
  }
  return true;
}

void RoutineRunner::arm(Entry& entry, const Time& time) {
  RoutineWait& wait = entry.handle.promise().wait;
  entry.suspendedFrame = time.frameCount();
  // The deadline is fixed at suspension: a wait of 4 seconds armed at scaled time 10 ends at 14.
  if (wait.kind == RoutineWait::Kind::Seconds) wait.until = time.time() + wait.seconds;
}

void RoutineRunner::finish(Entry& entry) {
  entry.over = true;
  entry.finished.complete();
  dirty_ = true;
}

void RoutineRunner::resume(std::size_t index, const Time& time) {
  // The vector may grow while the routine runs (it can start others), so go by index.
  Routine::Handle h = entries_[index].handle;
  h.resume();
  Entry& entry = entries_[index];
  if (entry.over) return;  // stopped itself while running
  Routine::promise_type& promise = h.promise();
  if (h.done()) {
    if (promise.error) {
      try {
        // The promise stored the exception when the routine threw; rethrowing it here is how its
        // message is read.
        std::rethrow_exception(promise.error);
      } catch (const std::exception& e) {
        logError(entry.ownerPtr->typeName() + " routine " + entry.name + " on '" +
                 entry.ownerPtr->gameObject().name() + "': " + e.what());
      }
    }
    finish(entry);
    return;
  }
  arm(entry, time);
  if (promise.wait.kind == RoutineWait::Kind::Child && promise.child) {
    // Moving empties the awaited Routine, so its destructor cannot destroy the frame that the
    // child's entry takes over.
    Routine child = std::move(*promise.child);
    promise.child = nullptr;
    Behaviour& owner = *entries_[index].ownerPtr;
    const std::string name = entries_[index].name;
    const RoutineHandle started = start(owner, std::move(child), name, time);
    // start may have reallocated entries_, so the parent is looked up by index again. If the child
    // finished at once this completion is already done, yet the parent still waits for a later
    // frame.
    entries_[index].handle.promise().wait.completion = started.finished;
  }
}

void RoutineRunner::step(const Time& time) {
  const std::size_t count = entries_.size();  // routines started now wait for the next frame
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].over) continue;
    bool go = false;
    try {
      go = ready(entries_[i], time);
    } catch (const std::exception& e) {
      logError(entries_[i].ownerPtr->typeName() + " routine " + entries_[i].name +
               " wait: " + e.what());
      // A wait condition that throws ends its routine without resuming it.
      finish(entries_[i]);
      continue;
    }
    if (go) resume(i, time);
  }
  collect();
}

void RoutineRunner::stop(const Behaviour& owner, std::string_view name) {
  for (Entry& entry : entries_) {
    if (!entry.over && entry.owner == owner.id() && entry.name == name) finish(entry);
  }
}

void RoutineRunner::stop(std::uint64_t serial) {
  for (Entry& entry : entries_) {
    if (!entry.over && entry.serial == serial) finish(entry);
  }
}

void RoutineRunner::stopAll(const Behaviour& owner) {
  if (owner.routineCount_ == 0) return;
  for (Entry& entry : entries_) {
    if (!entry.over && entry.owner == owner.id()) finish(entry);
  }
}

void RoutineRunner::collect() {
  if (!dirty_) return;
  dirty_ = false;
  std::erase_if(entries_, [](Entry& entry) {
    if (!entry.over) return false;
    // The owner may be gone by now, so its id is resolved before ownerPtr is used.
    if (Object::resolve(entry.owner)) --entry.ownerPtr->routineCount_;
    // The coroutine suspends at its end instead of freeing itself, so finished frames need this as
    // much as stopped ones.
    entry.handle.destroy();
    return true;
  });
}

std::size_t RoutineRunner::running() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.over; }));
}

}  // namespace eng
