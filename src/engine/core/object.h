#pragma once
// Identity and weak references for everything that lives in a scene.
//
// Every scene object and component registers in one process-wide slot table. A `Ref<T>` holds a
// slot index plus the generation the slot had when the reference was made: once the target is
// destroyed the slot's generation moves on and every old reference reads as missing. Using a
// missing reference through `->` or `*` throws `MissingReference`, which the engine catches at
// the edge of the callback that used it (see behaviour.h).

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/slot_id.h"

namespace eng {

using ObjectId = SlotId<struct ObjectTag>;
using ObjectIdHash = SlotIdHash;

class MissingReference : public std::runtime_error {
 public:
  explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

// Readable name of a type from typeid(...).name().
std::string demangle(const char* mangled);

// Base of scene objects and components. Copying an Object gives the copy an identity of its own.
class Object {
 public:
  Object();
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }  // identity is never assigned
  virtual ~Object();

  ObjectId id() const { return id_; }
  // A readable type name for log lines ("GameObject", "Transform", a behaviour's class name).
  virtual std::string typeName() const = 0;

  // The live object in a slot, or nullptr when the reference is stale.
  static Object* resolve(ObjectId id);

 private:
  ObjectId id_;
};

// Untyped part of every reference: the only state is the id, so references are cheap to copy.
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(ObjectId id) : id_(id) {}
  RefBase(const RefBase& other);
  RefBase& operator=(const RefBase& other);
  ~RefBase();

  ObjectId id() const { return id_; }
  bool isSet() const { return !id_.isNull(); }
  bool alive() const { return Object::resolve(id_) != nullptr; }
  void reset() { id_ = {}; }

 protected:
  [[noreturn]] void throwMissing(const char* typeName) const;
  void retarget(ObjectId id) { id_ = id; }

 private:
  friend class RefRemapper;
  ObjectId id_;
};

// A weak, checked reference to a scene object or component of type T.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: null converts implicitly
  Ref(const T* target) : RefBase(target ? target->id() : ObjectId{}) {}  // NOLINT
  Ref(const T& target) : RefBase(target.id()) {}                         // NOLINT
  template <class U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : RefBase(other) {}  // NOLINT: upcast

  // nullptr when unset or destroyed.
  T* get() const { return static_cast<T*>(Object::resolve(id())); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = get();
    if (!target) throwMissing(typeid(T).name());
    return *target;
  }
  explicit operator bool() const { return get() != nullptr; }

  // Downcast: a reference to U when the target is a U, else an unset reference.
  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.id() == b.id(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
};

}  // namespace eng
