/*
 * Looks up callable methods by name, keeps the list of described behaviour classes, and converts
 * arguments and fields into forms that can be shown. The toFieldValue overloads are what
 * ClassInfo's field readers call, and its container templates apply them item by item.
 */
#include "engine/core/behaviour_class.h"

#include "engine/core/game_object.h"

namespace eng {

const NamedMethod* BehaviourClass::method(std::string_view methodName) const {
  // The map is keyed by std::string, so the view is copied for the search. If a name was
  // registered twice, the index leads to the later entry.
  const auto found = methodIndex.find(std::string(methodName));
  return found == methodIndex.end() ? nullptr : &methods[found->second];
}

namespace {
std::vector<const BehaviourClass*>& classList() {
  // Being local to the function, the list is built on first use, so a class may register during
  // static initialization.
  static std::vector<const BehaviourClass*> list;
  return list;
}
}  // namespace

const std::vector<const BehaviourClass*>& behaviourClasses() {
  return classList();
}
void registerBehaviourClass(const BehaviourClass& cls) {
  // Stores the address, so the table must outlive the list; behaviourClassOf passes a static.
  classList().push_back(&cls);
}

MessageArg::MessageArg(GameObject& object) : value(Ref<GameObject>(object)) {}

const char* argKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return "no argument";
    case ArgKind::Object:
      return "an object";
    case ArgKind::Text:
      return "a text";
    case ArgKind::Number:
      return "a number";
    case ArgKind::Vec2:
      return "a 2D vector";
    case ArgKind::Vec3:
      return "a 3D vector";
  }
  return "?";
}

namespace detail {
FieldValue toFieldValue(bool v) {
  return {v};
}
FieldValue toFieldValue(int v) {
  return {static_cast<std::int64_t>(v)};
}
FieldValue toFieldValue(unsigned v) {
  // Widening keeps large values positive: 4294967295 does not become -1.
  return {static_cast<std::int64_t>(v)};
}
FieldValue toFieldValue(std::int64_t v) {
  return {v};
}
FieldValue toFieldValue(float v) {
  return {static_cast<double>(v)};
}
FieldValue toFieldValue(double v) {
  return {v};
}
FieldValue toFieldValue(const std::string& v) {
  return {v};
}
FieldValue toFieldValue(vec2 v) {
  return {v};
}
FieldValue toFieldValue(vec3 v) {
  return {v};
}

FieldValue toFieldValue(const RefBase& ref) {
  const Object* target = Object::resolve(ref.id());
  if (!target) return {ObjectName{}};
  if (const auto* object = dynamic_cast<const GameObject*>(target)) {
    return {ObjectName{true, object->name()}};
  }
  // A component is shown under the name of its object, not its own type.
  if (const auto* component = dynamic_cast<const Component*>(target)) {
    return {ObjectName{true, component->gameObject().name()}};
  }
  return {ObjectName{}};
}
}  // namespace detail

}  // namespace eng
