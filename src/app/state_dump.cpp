/*
 * Builds a JSON picture of the game's state: scene and clock, stored progress, behaviour statics
 * and instances, UI objects, tag counts and the log. dumpState gathers one section from each
 * helper, and dumpText turns the result into text. Field values of many types pass through one
 * recursive converter, so lists and records nest to any depth. Scene, clock, UI and tags are read
 * from the world passed in, while progress, statics and log come from accessors that take no
 * world, so they must belong to the same run.
 */
#include "app/state_dump.h"

#include <functional>
#include <map>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/input/joystick.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/ui_queries.h"

namespace app {
namespace {

using nlohmann::json;

json vectorJson(eng::vec3 v) {
  return json::array({v.x, v.y, v.z});
}

// Picks the JSON form by the type the value holds at run time. Lists and records call back into
// this function for their items: a list holding a vec2 (1, 2) and an empty value becomes [[1.0,
// 2.0], null].
json fieldJson(const eng::FieldValue& field) {
  return std::visit(
      [](const auto& v) -> json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, eng::vec2>) {
          return json::array({v.x, v.y});
        } else if constexpr (std::is_same_v<T, eng::vec3>) {
          return vectorJson(v);
        } else if constexpr (std::is_same_v<T, eng::ObjectName>) {
          // An object reference that points at nothing becomes null, which keeps it apart from an
          // object whose name is empty.
          return v.present ? json(v.name) : json(nullptr);
        } else if constexpr (std::is_same_v<T, eng::FieldList>) {
          json list = json::array();
          for (const eng::FieldValue& item : v) list.push_back(fieldJson(item));
          return list;
        } else if constexpr (std::is_same_v<T, eng::FieldRecord>) {
          json record = json::object();
          for (const eng::NamedField& item : v) record[item.name] = fieldJson(item.value);
          return record;
        } else {
          // The remaining types are ones the JSON library converts by itself; a new field type it
          // cannot convert fails to compile here.
          return v;
        }
      },
      field.value);
}

json objectJson(const eng::GameObject& object) {
  return {{"name", object.name()},
          {"position", vectorJson(object.transform().position())},
          {"euler", vectorJson(object.transform().eulerAngles())},
          {"active", object.activeInHierarchy()}};
}

// The on-screen joystick is an engine component, not a behaviour, but the camera and fire
// behaviours share its flags, so they show beside the behaviours' statics.
struct EngineStatic {
  const char* name;
  // The statics hold values of different types, so reading goes through a function that returns
  // JSON, while `field` gives the common base needed to ask about defaults.
  std::function<json()> read;
  const eng::StaticField* field;
};

// Both the statics section and the list of changed statics walk this table, so an entry added here
// shows up in both.
std::vector<EngineStatic> joystickStatics() {
  using eng::Joystick;
  return {
      {"Isdraging", [] { return json(Joystick::Isdraging.value()); }, &Joystick::Isdraging},
      {"PointerMove", [] { return json(Joystick::PointerMove.value()); }, &Joystick::PointerMove},
      {"fingerIdJoystick", [] { return json(Joystick::fingerIdJoystick.value()); },
       &Joystick::fingerIdJoystick}};
}

// Each class gets one object holding its statics and, when it has a registered instance, that
// instance's fields under the instance's own name.
json staticsJson() {
  json statics = json::object();
  for (const EngineStatic& field : joystickStatics())
    statics["Joystick"][field.name] = field.read();
  for (const eng::BehaviourClass* cls : eng::behaviourClasses()) {
    json entry = json::object();
    for (const eng::StaticEntry& field : cls->statics) entry[field.name] = fieldJson(field.read());
    if (cls->instance) {
      const eng::Behaviour* instance = cls->instance->get();
      // An instance already being destroyed counts as absent, so its fields are not read.
      if (instance && !instance->isDestroying()) {
        json fields = json::object();
        for (const eng::FieldEntry& field : cls->fields) {
          fields[field.name] = fieldJson(field.read(*instance));
        }
        // "object" is set after the fields, so it would replace a field of that same name.
        fields["object"] = objectJson(instance->gameObject());
        entry[cls->instance->name] = fields;
      } else {
        // Null says that the class has an instance slot that is empty now; a class without a slot
        // gets no key.
        entry[cls->instance->name] = nullptr;
      }
    }
    // Classes with neither statics nor an instance slot are left out.
    if (!entry.empty()) statics[cls->name] = entry;
  }
  return statics;
}

// "Class.field" of every static that no longer holds its declared default.
json changedStaticsJson() {
  json changed = json::array();
  for (const EngineStatic& field : joystickStatics()) {
    if (field.field->differsFromDefault()) changed.push_back(std::string("Joystick.") + field.name);
  }
  for (const eng::BehaviourClass* cls : eng::behaviourClasses()) {
    for (const eng::StaticEntry& field : cls->statics) {
      // `changed` can be empty for a static, and calling an empty std::function throws, so it is
      // tested first; such a static is never listed.
      if (field.changed && field.changed()) changed.push_back(cls->name + "." + field.name);
    }
  }
  return changed;
}

// Integers stay JSON numbers and every other kind is written from its string value, so a stored 5
// and a stored "5" look different.
json prefsJson() {
  json prefs = json::object();
  for (const eng::PrefsEntry& entry : eng::prefs().all()) {
    if (entry.kind == eng::PrefsKind::Int) {
      prefs[entry.key] = entry.intValue;
    } else {
      prefs[entry.key] = entry.stringValue;
    }
  }
  return prefs;
}

json uiJson(const eng::World& world) {
  json ui = json::array();
  for (const eng::ui::UiObjectState& e : eng::ui::uiObjects(world)) {
    json item = {{"name", e.name}, {"visible", e.visible}};
    // Text, interactable and fill exist only for some UI objects; the others get null, so every
    // item has the same keys.
    item["text"] = e.text ? json(*e.text) : json(nullptr);
    item["interactable"] = e.interactable ? json(*e.interactable) : json(nullptr);
    item["fill"] = e.fill ? json(*e.fill) : json(nullptr);
    ui.push_back(std::move(item));
  }
  return ui;
}

// Counts active objects by tag, leaving out those being destroyed: three live objects tagged
// "Enemy", one of them inactive, give "Enemy": 2. A tag with no active object does not appear.
json tagsJson(const eng::World& world) {
  std::map<std::string, int> counts;
  for (const auto& object : eng::objects(world)) {
    if (object->activeInHierarchy() && !object->isDestroying()) ++counts[object->tag()];
  }
  return counts;
}

// Keeps the lines in the order the log returns them, each with its frame, so a message can be
// matched to the moment it was written.
json logJson() {
  json lines = json::array();
  for (const eng::LogLine& line : eng::logLines()) {
    lines.push_back({{"frame", line.frame},
                     {"level", std::string(eng::logLevelName(line.level))},
                     {"text", line.text}});
  }
  return lines;
}

}  // namespace

json dumpState(const eng::World& world) {
  const eng::Time& time = eng::timeOf(world);
  return {{"scene", eng::activeSceneName(world)},
          {"frame", time.frameCount()},
          {"time", time.time()},
          {"unscaledTime", time.unscaledTime()},
          {"timeScale", time.scale()},
          {"prefs", prefsJson()},
          {"statics", staticsJson()},
          {"changedStatics", changedStaticsJson()},
          {"ui", uiJson(world)},
          {"tags", tagsJson(world)},
          {"log", logJson()}};
}

std::string dumpText(const json& dump) {
  // Names and log text may hold bytes that are not valid UTF-8. The library's default is to throw
  // on them; `replace` writes a replacement character, so the dump still comes out. Valid
  // non-ASCII text is kept as it is, and the indent is two spaces.
  return dump.dump(2, ' ', false, json::error_handler_t::replace);
}

}  // namespace app
