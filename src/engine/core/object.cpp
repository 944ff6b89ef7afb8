/*
 * Gives objects their identity through one shared slot table and lets references be redirected
 * while objects are copied. Constructing an Object takes a slot, destroying it vacates the slot
 * and advances its generation, and resolve compares generations to tell a live target from a stale
 * id. Copying or destroying a RefBase reports to the thread's active remapper, whose apply later
 * rewrites the recorded ids through its map.
 */
#include "engine/core/object.h"

#include <cassert>
#include <vector>

#include "engine/core/ref_remap.h"

namespace eng {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

// Process-wide: objects of every world share one table, so a reference can never alias an
// object of a later scene or test.
struct SlotTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never handed out
  std::vector<std::uint32_t> free;

  ObjectId add(Object* object) {
    std::uint32_t index;
    if (!free.empty()) {
      index = free.back();
      free.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots.size());
      slots.push_back(Slot{});
    }
    slots[index].object = object;
    return ObjectId{index, slots[index].generation};
  }

  void remove(ObjectId id) {
    Slot& slot = slots[id.slot];
    assert(slot.generation == id.generation);
    slot.object = nullptr;
    // Generation 0 means a null id, so a wrap skips to 1. An id {5, 1} goes stale here because
    // slot 5 is next issued as {5, 2}.
    if (++slot.generation == 0) slot.generation = 1;
    free.push_back(id.slot);
  }
};

SlotTable& table() {
  static SlotTable instance;
  return instance;
}

thread_local RefRemapper* activeRemapper = nullptr;

}  // namespace

Object::Object() : id_(table().add(this)) {}
Object::Object(const Object&) : id_(table().add(this)) {}
Object::~Object() {
  table().remove(id_);
}

Object* Object::resolve(ObjectId id) {
  if (id.isNull()) return nullptr;
  const SlotTable& t = table();
  if (id.slot >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[id.slot];
  return slot.generation == id.generation ? slot.object : nullptr;
}

RefBase::RefBase(const RefBase& other) : id_(other.id_) {
  if (activeRemapper) RefRemapper::noteCopied(this);
}

RefBase& RefBase::operator=(const RefBase& other) {
  id_ = other.id_;
  if (activeRemapper) RefRemapper::noteCopied(this);
  return *this;
}

RefBase::~RefBase() {
  // A reference recorded by the active remapper must leave its set when it dies, or apply would
  // write through a dangling pointer.
  if (activeRemapper) RefRemapper::noteGone(this);
}

void RefBase::throwMissing(const char* typeName) const {
  throw MissingReference("missing reference to " + demangle(typeName) +
                         (isSet() ? " (destroyed)" : " (unset)"));
}

RefRemapper::RefRemapper() : previous_(activeRemapper) {
  activeRemapper = this;
}

RefRemapper::~RefRemapper() {
  // After apply the previous remapper is already back in place, so this leaves it alone.
  if (activeRemapper == this) activeRemapper = previous_;
}

void RefRemapper::noteCopied(RefBase* ref) {
  activeRemapper->copied_.insert(ref);
}
void RefRemapper::noteGone(RefBase* ref) {
  activeRemapper->copied_.erase(ref);
}

void RefRemapper::apply() {
  activeRemapper = previous_;
  for (RefBase* ref : copied_) {
    const auto found = mapping_.find(ref->id());
    if (found != mapping_.end()) ref->retarget(found->second);
  }
  copied_.clear();
}

}  // namespace eng
