/*
 * Gathers a line of text for each needed field with a missing value, without changing the world.
 * The walk goes from objects to components to the fields a behaviour's class lists, and skips
 * objects and behaviours that are being destroyed. Logging is a thin layer over the same list.
 */
#include "engine/core/configuration.h"

#include <variant>

#include "engine/core/behaviour.h"
#include "engine/core/behaviour_class.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"

namespace eng {
namespace {

// A list is missing when it is empty or when one item is, checked recursively, so a list with one
// unset reference out of three gives a single line for the field. Numbers, strings and records
// always count as set, even 0 or an empty string.
bool missing(const FieldValue& value) {
  if (const auto* ref = std::get_if<ObjectName>(&value.value)) return !ref->present;
  if (const auto* list = std::get_if<FieldList>(&value.value)) {
    if (list->empty()) return true;
    for (const FieldValue& item : *list) {
      if (missing(item)) return true;
    }
    return false;
  }
  return std::holds_alternative<std::nullptr_t>(value.value);
}

void behaviourProblems(const Behaviour& behaviour, std::vector<std::string>& problems) {
  const BehaviourClass& cls = behaviour.behaviourClass();
  for (const FieldEntry& field : cls.fields) {
    if (!field.needed || !missing(field.read(behaviour))) continue;
    problems.push_back(cls.name + " on '" + behaviour.gameObject().name() + "': " + field.name +
                       " is not set");
  }
}

}  // namespace

std::vector<std::string> configurationProblems(const World& world) {
  std::vector<std::string> problems;
  for (const auto& object : objects(world)) {
    if (object->isDestroying()) continue;
    for (const auto& component : object->components()) {
      if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get())) {
        if (!behaviour->isDestroying()) behaviourProblems(*behaviour, problems);
      }
    }
  }
  return problems;
}

std::size_t logConfigurationProblems(const World& world) {
  const std::vector<std::string> problems = configurationProblems(world);
  for (const std::string& problem : problems) logWarning("configuration: " + problem);
  return problems.size();
}

}  // namespace eng
