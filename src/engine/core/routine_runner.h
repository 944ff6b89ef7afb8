#pragma once
// Keeps the routines that are running and resumes them in the routines step of the frame.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {

class Behaviour;
class Time;

class RoutineRunner {
 public:
  RoutineRunner() = default;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  // Takes the routine and runs it at once up to its first wait.
  RoutineHandle start(Behaviour& owner, Routine routine, std::string name, const Time& time);
  // Resumes every routine whose wait is over.
  void step(const Time& time);

  // Stopping only marks: a routine may be stopped from inside itself.
  void stop(const Behaviour& owner, std::string_view name);
  void stop(std::uint64_t serial);
  void stopAll(const Behaviour& owner);
  // Frees the frames of finished and stopped routines.
  void collect();
  std::size_t running() const;

 private:
  struct Entry {
    ObjectId owner;
    Behaviour* ownerPtr;
    std::string name;
    Routine::Handle handle;
    std::uint64_t serial;
    std::uint64_t suspendedFrame;
    Completion finished;
    bool over = false;
  };

  void resume(std::size_t index, const Time& time);
  bool ready(const Entry& entry, const Time& time) const;
  void arm(Entry& entry, const Time& time);
  void finish(Entry& entry);

  std::vector<Entry> entries_;
  std::uint64_t nextSerial_ = 1;
  bool dirty_ = false;
};

}  // namespace eng
