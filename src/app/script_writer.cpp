/*
 * Builds the script as text by hand, so its layout stays one event a line, and uses the JSON
 * library only to quote strings. scriptText() assembles the optional session header and the events
 * from small helpers that each return a fragment. writeScriptFile() is a separate step that puts
 * finished text on disk.
 */
#include "app/script_writer.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace app {

namespace {

using Kind = ScriptEvent::Kind;

// The shortest text that reads back as the same number.
template <class Number>
std::string number(Number value) {
  // Ample for the shortest form of a double, which needs at most 24 characters. The result is not
  // null-terminated, so the string is built from the end pointer.
  char text[64];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : "0";
}

// Quotes and escapes the text. Bytes that are not UTF-8 become U+FFFD; the default error handler
// would throw on them.
std::string jsonString(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string point(eng::vec2 p) {
  return "[" + number(p.x) + ", " + number(p.y) + "]";
}

// Keeps the axes in their stored order, as in {"Horizontal": 1, "Vertical": -0.5}.
std::string axes(const ScriptEvent& event) {
  std::string text = "{";
  for (std::size_t i = 0; i < event.axes.size(); ++i) {
    if (i) text += ", ";
    text += jsonString(event.axes[i].first) + ": " + number(event.axes[i].second);
  }
  return text + "}";
}

// What follows the action's key.
std::string value(const ScriptEvent& e) {
  switch (e.kind) {
    case Kind::Click:
    case Kind::KeyDown:
    case Kind::KeyUp:
    case Kind::ButtonDown:
    case Kind::ButtonUp:
    case Kind::GamepadDown:
    case Kind::GamepadUp:
      return jsonString(e.name);
    case Kind::Stick:
    case Kind::Axis:
    case Kind::GamepadAxis:
      return axes(e);
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp:
      return point(e.position);
    case Kind::Touch:
      // Pressure is written only when it differs from 1.
      return "{\"id\": " + std::to_string(e.touchId) + ", \"phase\": " + jsonString(e.phase) +
             ", \"pos\": " + point(e.position) +
             (e.pressure != 1 ? ", \"pressure\": " + number(e.pressure) : std::string()) + "}";
    case Kind::Scroll:
      return number(e.amount);
    case Kind::Screen:
      return "[" + std::to_string(e.size.x) + ", " + std::to_string(e.size.y) + "]";
    case Kind::ReleaseAll:
    case Kind::Quit:
      return "true";
  }
  return "true";
}

std::string action(const ScriptEvent& e) {
  return jsonString(actionKey(e.kind)) + ": " + value(e);
}

bool isPointer(Kind kind) {
  return kind == Kind::PointerDown || kind == Kind::PointerMove || kind == Kind::PointerUp;
}

// Optional fields are left out when unset, but "prefs" is always written, as {} when there are
// none. Collecting the fields first lets one loop at the end place the commas.
std::string sessionText(const ScriptSession& s) {
  std::vector<std::string> fields;
  if (s.seed) fields.push_back("\"seed\": " + std::to_string(*s.seed));
  if (s.dt) fields.push_back("\"dt\": " + number(*s.dt));
  if (s.scene) fields.push_back("\"scene\": " + jsonString(*s.scene));
  if (s.ads) fields.push_back("\"ads\": " + jsonString(*s.ads));
  if (s.screen) {
    fields.push_back("\"screen\": [" + std::to_string(s.screen->x) + ", " +
                     std::to_string(s.screen->y) + "]");
  }
  if (s.frames) fields.push_back("\"frames\": " + std::to_string(*s.frames));
  std::string prefs = "\"prefs\": {";
  for (std::size_t i = 0; i < s.prefs.size(); ++i) {
    const auto& [key, value] = s.prefs[i];
    prefs += (i ? ", " : "") + jsonString(key) + ": ";
    // Integers are written bare and strings quoted, so 5 and "5" stay different types when read
    // back.
    prefs += std::holds_alternative<std::int32_t>(value)
                 ? std::to_string(std::get<std::int32_t>(value))
                 : jsonString(std::get<std::string>(value));
  }
  fields.push_back(prefs + "}");
  if (!s.frameTimes.empty()) {
    std::string times = "\"frame_times\": [";
    for (std::size_t i = 0; i < s.frameTimes.size(); ++i) {
      // Sixteen times to a line: index 0 gets no separator, 1 to 15 get a comma and space, and 16
      // starts a new line.
      times += (i ? (i % 16 ? ", " : ",\n    ") : "") + number(s.frameTimes[i]);
    }
    fields.push_back(times + "]");
  }
  std::string text = "{\"at\": 0, \"session\": {";
  for (std::size_t i = 0; i < fields.size(); ++i) text += (i ? ",\n  " : "") + fields[i];
  return text + "}}";
}

}  // namespace

std::string scriptText(const ScriptSession* session, const std::vector<ScriptEvent>& events) {
  std::string text = "[\n";
  bool first = true;
  // The separator goes before each entry except the first, so no trailing comma is left, whether
  // or not there is a session header.
  const auto line = [&](const std::string& entry) {
    text += (first ? "" : ",\n") + entry;
    first = false;
  };
  if (session) line(sessionText(*session));
  for (const ScriptEvent& e : events) {
    std::string entry = "{\"at\": " + number(e.at);
    if (e.frame >= 0) entry += ", \"frame\": " + std::to_string(e.frame);
    entry += ", " + action(e);
    // The button sits beside the action because the action's value is only the point. Button 0 is
    // left out.
    if (isPointer(e.kind) && e.button != 0) entry += ", \"button\": " + std::to_string(e.button);
    line(entry + "}");
  }
  return text + "\n]\n";
}

// An existing file at the path is not touched until the new text has been written in full.
bool writeScriptFile(const std::string& path, const std::string& text) {
  const std::string part = path + ".part";
  {
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing flushes the buffer, so a disk that fills up shows only here. Testing before the
    // close could miss it.
    file.close();
    if (file.fail()) return false;
  }
  std::error_code error;
  // The stream's block has ended by now, so the file is closed before it is renamed. The part file
  // sits in the same directory, so the rename need not cross file systems.
  std::filesystem::rename(part, path, error);
  if (!error) return true;
  std::error_code ignored;
  std::filesystem::remove(part, ignored);
  return false;
}

}  // namespace app
