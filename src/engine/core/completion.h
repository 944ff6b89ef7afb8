#pragma once
// A one-shot "finished" signal that routines can wait on (tweens, path tweens and routines
// hand these out). Copies share the same state.

#include <memory>

namespace eng {

class Completion {
 public:
  Completion() : done_(std::make_shared<bool>(false)) {}
  bool done() const { return *done_; }
  void complete() const { *done_ = true; }

 private:
  std::shared_ptr<bool> done_;
};

}  // namespace eng
