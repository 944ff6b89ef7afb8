#pragma once
// The per-class table of a behaviour: its name, the hooks it defines, its callable methods
// (the one table behind delayed calls, repeating calls, named messages and routines started by
// name), and the fields and statics the state dump shows.
//
// A behaviour declares it once, next to the class:
//
//   static void describe(eng::ClassInfo<AdManager>& c) {
//     c.name("AdManager")
//         .call("callnextscene", &AdManager::callnextscene)
//         .field("rewardnum", &AdManager::rewardnum)
//         .needs("NextScene", &AdManager::NextScene)
//         .instance("_Instance", &AdManager::_Instance);
//   }
//
// Hooks are found from the class itself: a behaviour that does not override `onFrame` is never
// called every frame.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/events.h"
#include "engine/core/field_value.h"
#include "engine/core/message.h"
#include "engine/core/routine.h"
#include "engine/core/static_field.h"

namespace eng {

class Behaviour;
class GameObject;

struct NamedMethod {
  std::string name;
  ArgKind arg = ArgKind::None;
  bool returnsRoutine = false;
  // Runs the method; a routine method returns its routine, not yet started.
  std::function<Routine(Behaviour&, const MessageArg&)> invoke;
};

struct FieldEntry {
  std::string name;
  std::function<FieldValue(const Behaviour&)> read;
  bool needed = false;  // the scene must set it (see needs)
};

struct StaticEntry {
  std::string name;
  std::function<FieldValue()> read;
  std::function<bool()> changed;  // unset for constants
};

// The published instance of a class (its static `myScript`, `mee`, `_Instance`, ...).
struct InstanceEntry {
  std::string name;
  std::function<Behaviour*()> get;
};

struct BehaviourClass {
  std::string name;

  void (*onCreate)(Behaviour&) = nullptr;
  void (*onFirstFrame)(Behaviour&) = nullptr;
  void (*onFrame)(Behaviour&) = nullptr;
  void (*onLateFrame)(Behaviour&) = nullptr;
  void (*onPhysicsStep)(Behaviour&) = nullptr;
  void (*onShown)(Behaviour&) = nullptr;
  void (*onHidden)(Behaviour&) = nullptr;
  void (*onDestroyed)(Behaviour&) = nullptr;
  void (*onContactBegin)(Behaviour&, const ContactEvent&) = nullptr;
  void (*onTriggerEnter)(Behaviour&, const TriggerEvent&) = nullptr;
  void (*onPointerDown)(Behaviour&, const PointerEvent&) = nullptr;
  void (*onPointerDrag)(Behaviour&, const PointerEvent&) = nullptr;
  void (*onPointerUp)(Behaviour&, const PointerEvent&) = nullptr;

  std::vector<NamedMethod> methods;
  std::unordered_map<std::string, std::size_t> methodIndex;
  std::vector<FieldEntry> fields;
  std::vector<StaticEntry> statics;
  std::optional<InstanceEntry> instance;

  const NamedMethod* method(std::string_view name) const;
};

// Every behaviour class that has been described, in the order they were first used.
const std::vector<const BehaviourClass*>& behaviourClasses();
void registerBehaviourClass(const BehaviourClass& cls);

namespace detail {

template <class A>
constexpr ArgKind argKindOf() {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, Ref<GameObject>> || std::is_same_v<D, GameObject*> ||
                std::is_same_v<D, GameObject>) {
    return ArgKind::Object;
  } else if constexpr (std::is_same_v<D, std::string>) {
    return ArgKind::Text;
  } else if constexpr (std::is_arithmetic_v<D>) {
    return ArgKind::Number;
  } else if constexpr (std::is_same_v<D, vec2>) {
    return ArgKind::Vec2;
  } else {
    static_assert(std::is_same_v<D, vec3>, "message arguments: object, text, number, vec2, vec3");
    return ArgKind::Vec3;
  }
}

template <class A>
decltype(auto) argValue(const MessageArg& arg) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, GameObject>) {
    return *std::get<Ref<GameObject>>(arg.value);  // a missing object ends the call
  } else if constexpr (std::is_same_v<D, GameObject*>) {
    return std::get<Ref<GameObject>>(arg.value).get();
  } else if constexpr (std::is_same_v<D, Ref<GameObject>>) {
    return std::get<Ref<GameObject>>(arg.value);
  } else if constexpr (std::is_arithmetic_v<D>) {
    return static_cast<D>(std::get<float>(arg.value));
  } else {
    return std::get<D>(arg.value);
  }
}

FieldValue toFieldValue(bool v);
FieldValue toFieldValue(int v);
FieldValue toFieldValue(unsigned v);
FieldValue toFieldValue(std::int64_t v);
FieldValue toFieldValue(float v);
FieldValue toFieldValue(double v);
FieldValue toFieldValue(const std::string& v);
FieldValue toFieldValue(vec2 v);
FieldValue toFieldValue(vec3 v);
FieldValue toFieldValue(const RefBase& ref);
template <class T>
FieldValue toFieldValue(const std::vector<T>& items) {
  FieldList list;
  list.reserve(items.size());
  for (const T& item : items) list.push_back(toFieldValue(item));
  return FieldValue{std::move(list)};
}
template <class T, std::size_t N>
FieldValue toFieldValue(const std::array<T, N>& items) {
  FieldList list;
  for (const T& item : items) list.push_back(toFieldValue(item));
  return FieldValue{std::move(list)};
}
template <class T, std::size_t N>
FieldValue toFieldValue(const T (&items)[N]) {
  FieldList list;
  for (const T& item : items) list.push_back(toFieldValue(item));
  return FieldValue{std::move(list)};
}
// A shared handle (an ad) reads as null when empty; otherwise as what `dumpFields(handle)`, found
// next to the handle's type, says of it, or as true when there is no such function.
template <class H>
FieldValue toFieldValue(const std::shared_ptr<H>& handle) {
  if (!handle) return FieldValue{nullptr};
  if constexpr (requires(const H& h) { dumpFields(h); }) {
    return FieldValue{dumpFields(*handle)};
  } else {
    return FieldValue{true};
  }
}
template <class E>
requires std::is_enum_v<E> FieldValue toFieldValue(E v) {
  return toFieldValue(static_cast<std::int64_t>(v));
}

}  // namespace detail

template <class T>
class ClassInfo {
 public:
  explicit ClassInfo(BehaviourClass& cls) : cls_(cls) {}

  ClassInfo& name(std::string className) {
    cls_.name = std::move(className);
    return *this;
  }

  // A method callable by name: void() or Routine(), or with one message argument.
  template <class R, class... A>
  ClassInfo& call(std::string methodName, R (T::*method)(A...)) {
    static_assert(sizeof...(A) <= 1, "named methods take at most one argument");
    static_assert(std::is_void_v<R> || std::is_same_v<R, Routine>,
                  "named methods return void or Routine");
    NamedMethod entry;
    entry.name = std::move(methodName);
    entry.returnsRoutine = std::is_same_v<R, Routine>;
    if constexpr (sizeof...(A) == 1) entry.arg = detail::argKindOf<A...>();
    entry.invoke = [method](Behaviour& b, const MessageArg& arg) -> Routine {
      T& self = static_cast<T&>(b);
      if constexpr (sizeof...(A) == 0) {
        (void)arg;
        if constexpr (std::is_void_v<R>) {
          (self.*method)();
          return {};
        } else {
          return (self.*method)();
        }
      } else {
        if constexpr (std::is_void_v<R>) {
          (self.*method)(detail::argValue<A...>(arg));
          return {};
        } else {
          return (self.*method)(detail::argValue<A...>(arg));
        }
      }
    };
    cls_.methodIndex[entry.name] = cls_.methods.size();
    cls_.methods.push_back(std::move(entry));
    return *this;
  }

  // A field the state dump shows for the published instance.
  template <class F>
  ClassInfo& field(std::string fieldName, F T::*member) {
    cls_.fields.push_back(FieldEntry{std::move(fieldName), [member](const Behaviour& b) {
                                       return detail::toFieldValue(static_cast<const T&>(b).*
                                                                   member);
                                     }});
    return *this;
  }

  // A reference (or a list of them) the scene must set: shown like a field, and reported by
  // configurationProblems() while it is unset, empty or names something destroyed.
  template <class F>
  ClassInfo& needs(std::string fieldName, F T::*member) {
    field(std::move(fieldName), member);
    cls_.fields.back().needed = true;
    return *this;
  }

  // A static field of the class, declared as an eng::Static with its default.
  template <class F>
  ClassInfo& staticField(std::string fieldName, Static<F>* variable) {
    cls_.statics.push_back(StaticEntry{
        std::move(fieldName), [variable] { return detail::toFieldValue(variable->value()); },
        [variable] { return variable->differsFromDefault(); }});
    return *this;
  }
  // A constant of the class.
  template <class F>
  ClassInfo& staticField(std::string fieldName, F* constant) {
    static_assert(std::is_const_v<F>,
                  "a static that changes is an eng::Static<T>, declared with its default");
    cls_.statics.push_back(StaticEntry{
        std::move(fieldName), [constant] { return detail::toFieldValue(*constant); }, {}});
    return *this;
  }

  // The static through which the class publishes its live instance (a Ref or a pointer).
  template <class P>
  ClassInfo& instance(std::string staticName, Static<P>* variable) {
    cls_.instance = InstanceEntry{std::move(staticName), [variable]() -> Behaviour* {
                                    const P& published = variable->value();
                                    if constexpr (std::is_pointer_v<P>) {
                                      return published;
                                    } else {
                                      return published.get();
                                    }
                                  }};
    return *this;
  }

 private:
  BehaviourClass& cls_;
};

namespace detail {

// True when T (or a behaviour class between T and Behaviour) overrides the hook whose member
// pointer type is `Own`; `Base` is the type of Behaviour's own member pointer.
template <class Own, class Base>
inline constexpr bool overridden = !std::is_same_v<Own, Base>;

}  // namespace detail

// Fills the hook table from the hooks T overrides. The calls go through T, so a hook of the
// wrong signature that hides Behaviour's fails to compile here instead of never being called.
template <class T>
void fillHooks(BehaviourClass& c) {
  static_assert(
      requires {
        &T::onCreate;
        &T::onFirstFrame;
        &T::onFrame;
        &T::onLateFrame;
        &T::onPhysicsStep;
        &T::onShown;
        &T::onHidden;
        &T::onDestroyed;
        &T::onContactBegin;
        &T::onTriggerEnter;
        &T::onPointerDown;
        &T::onPointerDrag;
        &T::onPointerUp;
      },
      "behaviour hooks must be public");
  using detail::overridden;
  using Plain = void (Behaviour::*)();
  using Contact = void (Behaviour::*)(const ContactEvent&);
  using Trigger = void (Behaviour::*)(const TriggerEvent&);
  using Pointer = void (Behaviour::*)(const PointerEvent&);
  if constexpr (overridden<decltype(&T::onCreate), Plain>)
    c.onCreate = [](Behaviour& b) { static_cast<T&>(b).onCreate(); };
  if constexpr (overridden<decltype(&T::onFirstFrame), Plain>)
    c.onFirstFrame = [](Behaviour& b) { static_cast<T&>(b).onFirstFrame(); };
  if constexpr (overridden<decltype(&T::onFrame), Plain>)
    c.onFrame = [](Behaviour& b) { static_cast<T&>(b).onFrame(); };
  if constexpr (overridden<decltype(&T::onLateFrame), Plain>)
    c.onLateFrame = [](Behaviour& b) { static_cast<T&>(b).onLateFrame(); };
  if constexpr (overridden<decltype(&T::onPhysicsStep), Plain>)
    c.onPhysicsStep = [](Behaviour& b) { static_cast<T&>(b).onPhysicsStep(); };
  if constexpr (overridden<decltype(&T::onShown), Plain>)
    c.onShown = [](Behaviour& b) { static_cast<T&>(b).onShown(); };
  if constexpr (overridden<decltype(&T::onHidden), Plain>)
    c.onHidden = [](Behaviour& b) { static_cast<T&>(b).onHidden(); };
  if constexpr (overridden<decltype(&T::onDestroyed), Plain>)
    c.onDestroyed = [](Behaviour& b) { static_cast<T&>(b).onDestroyed(); };
  if constexpr (overridden<decltype(&T::onContactBegin), Contact>)
    c.onContactBegin = [](Behaviour& b, const ContactEvent& e) {
      static_cast<T&>(b).onContactBegin(e);
    };
  if constexpr (overridden<decltype(&T::onTriggerEnter), Trigger>)
    c.onTriggerEnter = [](Behaviour& b, const TriggerEvent& e) {
      static_cast<T&>(b).onTriggerEnter(e);
    };
  if constexpr (overridden<decltype(&T::onPointerDown), Pointer>)
    c.onPointerDown = [](Behaviour& b, const PointerEvent& e) {
      static_cast<T&>(b).onPointerDown(e);
    };
  if constexpr (overridden<decltype(&T::onPointerDrag), Pointer>)
    c.onPointerDrag = [](Behaviour& b, const PointerEvent& e) {
      static_cast<T&>(b).onPointerDrag(e);
    };
  if constexpr (overridden<decltype(&T::onPointerUp), Pointer>)
    c.onPointerUp = [](Behaviour& b, const PointerEvent& e) { static_cast<T&>(b).onPointerUp(e); };
}

// The class table of T, built on first use.
template <class T>
const BehaviourClass& behaviourClassOf() {
  static const BehaviourClass& cls = []() -> const BehaviourClass& {
    static BehaviourClass c;
    c.name = demangle(typeid(T).name());
    fillHooks<T>(c);
    if constexpr (requires(ClassInfo<T> & info) { T::describe(info); }) {
      ClassInfo<T> info(c);
      T::describe(info);
    }
    registerBehaviourClass(c);
    return c;
  }();
  return cls;
}

}  // namespace eng
