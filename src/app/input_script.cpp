#include "app/input_script.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace app {
namespace {

using nlohmann::json;
using Kind = ScriptEvent::Kind;

struct ActionName {
  const char* key;
  Kind kind;
};

constexpr ActionName kActions[] = {
    {"click", Kind::Click},
    {"stick", Kind::Stick},
    {"axis", Kind::Axis},
    {"key_down", Kind::KeyDown},
    {"key_up", Kind::KeyUp},
    {"pointer_down", Kind::PointerDown},
    {"pointer_move", Kind::PointerMove},
    {"pointer_up", Kind::PointerUp},
    {"button_down", Kind::ButtonDown},
    {"button_up", Kind::ButtonUp},
    {"touch", Kind::Touch},
    {"quit", Kind::Quit},
};

std::optional<eng::vec2> readPoint(const json& value) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    return std::nullopt;
  }
  return eng::vec2(value[0].get<float>(), value[1].get<float>());
}

// Fills the action of `event` from `value`; returns why it cannot, or nothing.
std::optional<std::string> readAction(Kind kind, const json& value, ScriptEvent& event) {
  switch (kind) {
    case Kind::Click:
    case Kind::KeyDown:
    case Kind::KeyUp:
    case Kind::ButtonDown:
    case Kind::ButtonUp:
      if (!value.is_string() || value.get<std::string>().empty()) return "needs a name";
      event.name = value.get<std::string>();
      return std::nullopt;
    case Kind::Stick:
    case Kind::Axis:
      if (!value.is_object() || value.empty()) return "needs an object of axis values";
      for (const auto& [axis, amount] : value.items()) {
        if (!amount.is_number()) return "axis '" + axis + "' needs a number";
        event.axes.emplace_back(axis, amount.get<float>());
      }
      return std::nullopt;
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp: {
      const auto point = readPoint(value);
      if (!point) return "needs [x, y]";
      event.position = *point;
      return std::nullopt;
    }
    case Kind::Touch: {
      if (!value.is_object()) return "needs {\"id\", \"phase\", \"pos\"}";
      const auto id = value.find("id");
      const auto phase = value.find("phase");
      const auto pos = value.find("pos");
      if (id == value.end() || !id->is_number_integer()) return "touch needs an integer id";
      if (phase == value.end() || !phase->is_string()) return "touch needs a phase";
      const auto point = pos == value.end() ? std::nullopt : readPoint(*pos);
      if (!point) return "touch needs pos [x, y]";
      event.touchId = id->get<int>();
      event.phase = phase->get<std::string>();
      event.position = *point;
      return std::nullopt;
    }
    case Kind::Quit:
      if (!value.is_boolean() || !value.get<bool>()) return "quit needs true";
      return std::nullopt;
  }
  return "unknown action";
}

std::optional<std::string> readEvent(const json& item, ScriptEvent& event) {
  if (!item.is_object()) return "is not an object";
  const auto at = item.find("at");
  if (at == item.end() || !at->is_number() || at->get<double>() < 0) {
    return "needs \"at\", a time in seconds from 0";
  }
  event.at = at->get<double>();
  const ActionName* found = nullptr;
  for (const ActionName& action : kActions) {
    if (item.contains(action.key)) {
      if (found) return "has more than one action";
      found = &action;
    }
  }
  if (!found) return "has no known action";
  event.kind = found->kind;
  if (auto problem = readAction(found->kind, item.at(found->key), event)) {
    return "\"" + std::string(found->key) + "\" " + *problem;
  }
  return std::nullopt;
}

}  // namespace

LoadedScript parseScript(const std::string& text) {
  LoadedScript script;
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& e) {
    script.error = std::string("is not valid JSON: ") + e.what();
    return script;
  }
  if (!root.is_array()) {
    script.error = "must be a JSON array of events";
    return script;
  }
  int index = 0;
  for (const json& item : root) {
    ScriptEvent event;
    event.index = index++;
    if (auto problem = readEvent(item, event)) {
      script.warnings.push_back("script event " + std::to_string(event.index) + " " + *problem +
                                "; skipped");
      continue;
    }
    script.events.push_back(std::move(event));
  }
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
  return script;
}

LoadedScript loadScript(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    LoadedScript script;
    script.error = "cannot be read";
    return script;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return parseScript(text.str());
}

}  // namespace app
