#pragma once
// Remaps references while a subtree is copied. While a RefRemapper is alive on this thread,
// every RefBase copied records itself; `apply` then points each recorded reference that names an
// object of the original subtree at that object's copy. References to objects outside the
// subtree stay as they are.

#include <unordered_map>
#include <unordered_set>

#include "engine/core/object.h"

namespace eng {

class RefRemapper {
 public:
  RefRemapper();
  ~RefRemapper();
  RefRemapper(const RefRemapper&) = delete;
  RefRemapper& operator=(const RefRemapper&) = delete;

  void map(ObjectId original, ObjectId copy) { mapping_[original] = copy; }
  // Stops recording and rewrites the recorded references.
  void apply();

  static void noteCopied(RefBase* ref);
  static void noteGone(RefBase* ref);

 private:
  std::unordered_map<ObjectId, ObjectId, ObjectIdHash> mapping_;
  std::unordered_set<RefBase*> copied_;
  RefRemapper* previous_;
};

}  // namespace eng
