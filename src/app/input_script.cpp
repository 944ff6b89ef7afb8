/*
 * Turns a script's bytes into a LoadedScript. loadScript opens the path and readAll fetches the
 * text within a size limit; parseScript then runs the JSON parser with an EventCollector as its
 * callback, which hands each finished element of the top-level array to readEvent or readSession.
 * A bad element is skipped with a warning, whereas unreadable input, broken JSON, a root that is
 * not an array or too deep nesting fails the whole script. The reading helpers that return an
 * optional string give the reason for a failure, and nothing on success.
 */
#include "app/input_script.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/printable.h"

namespace app {
namespace {

using nlohmann::json;
using Kind = ScriptEvent::Kind;

// Events are flat objects; nesting deeper than this is refused before it costs memory.
constexpr int kMaxNesting = 32;
// Canvas positions beyond this are far off screen; clamping keeps every float conversion
// defined.
constexpr double kFarOffCanvas = 1e6;

struct ActionName {
  const char* key;
  Kind kind;
};

// Used in both directions: readEvent looks for these keys in an event, and actionKey finds the key
// of a kind. A new kind needs a row here and a case in readAction before a script can use it.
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
    {"scroll", Kind::Scroll},
    {"gamepad_axis", Kind::GamepadAxis},
    {"gamepad_down", Kind::GamepadDown},
    {"gamepad_up", Kind::GamepadUp},
    {"release_all", Kind::ReleaseAll},
    {"screen", Kind::Screen},
    {"quit", Kind::Quit},
};

// The caller must have checked that the value is a number. With a limit of 1, -3.5 becomes -1.
float clampedFloat(const json& number, double limit) {
  return static_cast<float>(std::clamp(number.get<double>(), -limit, limit));
}

// Gives nothing unless the value is an array of exactly two numbers. The point [2000000, 5] is
// read as (1000000, 5).
std::optional<eng::vec2> readPoint(const json& value) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    return std::nullopt;
  }
  return eng::vec2(clampedFloat(value[0], kFarOffCanvas), clampedFloat(value[1], kFarOffCanvas));
}

// Gives nothing for a fraction, and for a whole number outside the range of int: 3000000000 is
// refused because it exceeds 2147483647.
std::optional<int> readInt(const json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  // Large unsigned values are compared in their own type. Fetched as signed, 18446744073709551615
  // would turn into -1 and pass the range check below.
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(n);
  }
  const auto n = value.get<std::int64_t>();
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(n);
}

// Fills the action of `event` from `value`; returns why it cannot, or nothing.
std::optional<std::string> readAction(Kind kind, const json& value, ScriptEvent& event) {
  switch (kind) {
    case Kind::Click:
    case Kind::KeyDown:
    case Kind::KeyUp:
    case Kind::ButtonDown:
    case Kind::ButtonUp:
    case Kind::GamepadDown:
    case Kind::GamepadUp:
      if (!value.is_string() || value.get_ref<const std::string&>().empty()) return "needs a name";
      event.name = value.get<std::string>();
      return std::nullopt;
    case Kind::Stick:
    case Kind::Axis:
    case Kind::GamepadAxis:
      if (!value.is_object() || value.empty()) return "needs an object of axis values";
      for (const auto& [axis, amount] : value.items()) {
        // Axes before the bad one are already in the event by now, which does no harm because the
        // collector drops an event that has a problem.
        if (!amount.is_number()) return "axis '" + eng::printable(axis) + "' needs a number";
        // Axes read -1 to 1 however far a script pushes them.
        event.axes.emplace_back(axis, clampedFloat(amount, 1.0));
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
      const auto touchId = id == value.end() ? std::nullopt : readInt(*id);
      if (!touchId) return "touch needs an integer id that fits in 32 bits";
      // Any string passes as a phase; its meaning is not checked here.
      if (phase == value.end() || !phase->is_string()) return "touch needs a phase";
      const auto point = pos == value.end() ? std::nullopt : readPoint(*pos);
      if (!point) return "touch needs pos [x, y]";
      event.touchId = *touchId;
      event.phase = phase->get<std::string>();
      event.position = *point;
      // Pressure is optional, and without it the event keeps its default.
      if (const auto pressure = value.find("pressure"); pressure != value.end()) {
        if (!pressure->is_number()) return "touch pressure needs a number";
        event.pressure = static_cast<float>(std::clamp(pressure->get<double>(), 0.0, 16.0));
      }
      return std::nullopt;
    }
    case Kind::Scroll:
      if (!value.is_number()) return "needs a number of wheel steps";
      event.amount = clampedFloat(value, kFarOffCanvas);
      return std::nullopt;
    case Kind::Screen: {
      // Anything but two whole numbers reads as 0, which no screen has.
      const bool pair = value.is_array() && value.size() == 2;
      const int w = pair ? readInt(value[0]).value_or(0) : 0;
      const int h = pair ? readInt(value[1]).value_or(0) : 0;
      if (w < 1 || h < 1 || w > 16384 || h > 16384) return "needs [width, height] in pixels";
      event.size = {w, h};
      return std::nullopt;
    }
    case Kind::ReleaseAll:
    case Kind::Quit:
      // Only true is accepted, so an event that says "quit": false is reported instead of quietly
      // doing nothing.
      if (!value.is_boolean() || !value.get<bool>()) return "needs true";
      return std::nullopt;
  }
  // Each kind listed in kActions returns inside the switch; this line answers for a kind without a
  // case.
  return "unknown action";
}

// Fills the event as it checks and stops at the first problem, so after a failure the event may be
// half filled and must be dropped.
std::optional<std::string> readEvent(const json& item, ScriptEvent& event) {
  if (!item.is_object()) return "is not an object";
  const auto at = item.find("at");
  if (at == item.end() || !at->is_number() || at->get<double>() < 0) {
    return "needs \"at\", a time in seconds from 0";
  }
  event.at = at->get<double>();
  if (const auto frame = item.find("frame"); frame != item.end()) {
    const std::optional<int> number = readInt(*frame);
    if (!number || *number < 0) return "\"frame\" needs a whole number from 0";
    event.frame = *number;
  }
  const ActionName* found = nullptr;
  // The search goes on after a match, so that an event with both "click" and "quit" is refused
  // instead of obeying whichever stands first in the table. Keys that are not in the table are
  // ignored here.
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
  // Accepted beside any action, not just the pointer ones.
  if (const auto button = item.find("button"); button != item.end()) {
    const std::optional<int> number = readInt(*button);
    if (!number || *number < 0 || *number > 2) return "\"button\" needs 0, 1 or 2";
    event.button = *number;
  }
  return std::nullopt;
}

// A frame time as --dt takes it.
std::optional<float> readFrameTime(const json& value) {
  if (!value.is_number()) return std::nullopt;
  const double seconds = value.get<double>();
  // Written as a negated range so that a NaN, which fails both comparisons, would be refused too.
  if (!(seconds >= 1e-4 && seconds <= 1)) return std::nullopt;
  return static_cast<float>(seconds);
}

std::optional<std::string> readSessionPrefs(const json& prefs, ScriptSession& session) {
  if (!prefs.is_object()) return "\"prefs\" needs an object of stored values";
  for (const auto& [key, value] : prefs.items()) {
    // Integers are tried first. A fraction or a number too large for int is not a string either,
    // so it ends in the error below.
    if (const std::optional<int> number = readInt(value)) {
      session.prefs.emplace_back(key, *number);
    } else if (value.is_string()) {
      session.prefs.emplace_back(key, value.get<std::string>());
    } else {
      return "stored value '" + eng::printable(key) + "' needs a 32-bit integer or a string";
    }
  }
  return std::nullopt;
}

// [width, height] in pixels; 0 stands for anything that is not a whole number.
std::optional<glm::ivec2> readScreenSize(const json& field) {
  // The screen action in readAction applies the same limits, 1 to 16384 on each side; keep the two
  // alike.
  constexpr int kLargest = 16384;
  if (!field.is_array() || field.size() != 2) return std::nullopt;
  const glm::ivec2 size(readInt(field[0]).value_or(0), readInt(field[1]).value_or(0));
  if (size.x < 1 || size.y < 1 || size.x > kLargest || size.y > kLargest) return std::nullopt;
  return size;
}

// Each field is optional and an unknown key is passed over. The first bad field rejects the whole
// session, since takeSession stores it only when no problem comes back.
std::optional<std::string> readSession(const json& value, ScriptSession& session) {
  if (!value.is_object()) return "needs an object";
  for (const auto& [key, field] : value.items()) {
    if (key == "seed") {
      // The parser marks a whole number as unsigned only from 0 up to the 64-bit limit, so -1 and
      // 1.5 are both refused.
      if (!field.is_number_unsigned()) return "\"seed\" needs a whole number from 0";
      session.seed = field.get<std::uint64_t>();
    } else if (key == "dt") {
      session.dt = readFrameTime(field);
      if (!session.dt) return "\"dt\" needs a frame time from 0.0001 to 1";
    } else if (key == "scene" || key == "ads") {
      if (!field.is_string()) return "\"" + key + "\" needs a name";
      (key == "scene" ? session.scene : session.ads) = field.get<std::string>();
    } else if (key == "screen") {
      session.screen = readScreenSize(field);
      if (!session.screen) return "\"screen\" needs [width, height] in pixels";
    } else if (key == "prefs") {
      if (auto problem = readSessionPrefs(field, session)) return problem;
    } else if (key == "frame_times") {
      if (!field.is_array()) return "\"frame_times\" needs an array of frame times";
      for (const json& time : field) {
        const std::optional<float> seconds = readFrameTime(time);
        if (!seconds) return "\"frame_times\" holds a frame time outside 0.0001 to 1";
        session.frameTimes.push_back(*seconds);
      }
    } else if (key == "frames") {
      const std::optional<int> frames = readInt(field);
      if (!frames || *frames < 0) return "\"frames\" needs a whole number from 0";
      session.frames = *frames;
    }
  }
  return std::nullopt;
}

// Thrown from the parser callback to end the parse at once. It is not a json::exception, so
// parseScript can tell deep nesting from broken JSON.
struct TooDeep {};

// Turns the elements of the top-level array into events as the reader finishes each one, so
// the whole document is never held as a JSON tree.
class EventCollector {
 public:
  explicit EventCollector(LoadedScript& script) : script_(script) {}

  // The parser calls this at starts, keys, values and ends. Depth 1 is directly inside the root,
  // so a value or a closing bracket there completes one element: for [{"at": 0}, 5] take gets the
  // object, then 5. What lies deeper is kept until its element is complete.
  bool operator()(int depth, json::parse_event_t event, json& parsed) {
    if (depth > kMaxNesting) throw TooDeep();
    // Stays false for any other root, so nothing is taken from it and parseScript can refuse it
    // after the parse.
    if (depth == 0 && event == json::parse_event_t::array_start) rootIsArray_ = true;
    if (!rootIsArray_ || depth != 1) return true;
    const bool finished = event == json::parse_event_t::value ||
                          event == json::parse_event_t::object_end ||
                          event == json::parse_event_t::array_end;
    if (!finished) return true;
    take(parsed);
    return false;  // dropped from the tree: the event has been copied out
  }

  bool rootIsArray() const { return rootIsArray_; }

  // Call once, after the parse. Skipped elements beyond the warning limit are only counted, and
  // this adds their number: were the limit 10, 13 skipped elements would end with "and 3 more".
  void finish() {
    if (skipped_ > kMaxScriptWarnings) {
      script_.warnings.push_back("and " + std::to_string(skipped_ - kMaxScriptWarnings) +
                                 " more script events skipped");
    }
  }

 private:
  // Sessions and events draw on the same index_, so the number in a warning is the element's place
  // in the script's array, counted from 0.
  void take(const json& item) {
    if (item.is_object() && item.contains("session")) return takeSession(item.at("session"));
    ScriptEvent event;
    event.index = index_++;
    if (auto problem = readEvent(item, event)) {
      if (++skipped_ <= kMaxScriptWarnings) {
        script_.warnings.push_back("script event " + std::to_string(event.index) + " " + *problem +
                                   "; skipped");
      }
      return;
    }
    script_.events.push_back(std::move(event));
  }

  void takeSession(const json& value) {
    const int index = index_++;
    ScriptSession session;
    // Once a session has been accepted, a later one is refused without being read. A rejected
    // session leaves script_.session empty, so another can still take its place.
    std::optional<std::string> problem = script_.session
                                             ? std::optional<std::string>("is a second session")
                                             : readSession(value, session);
    if (problem) {
      if (++skipped_ <= kMaxScriptWarnings) {
        script_.warnings.push_back("script event " + std::to_string(index) + " \"session\" " +
                                   *problem + "; skipped");
      }
      return;
    }
    script_.session = std::move(session);
  }

  LoadedScript& script_;
  bool rootIsArray_ = false;
  int index_ = 0;
  std::size_t skipped_ = 0;
};

// Starts from a new LoadedScript, so events and warnings gathered before the failure are not
// passed on.
LoadedScript failed(std::string why) {
  LoadedScript script;
  script.error = std::move(why);
  return script;
}

std::string tooLarge() {
  // The shift divides by 1048576: a limit of 8388608 bytes would be shown as 8 MB.
  return "is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
}

// Reads at most one byte over the limit. A pipe, device or socket is polled first, so silence
// longer than `silence` ends the read.
std::optional<std::string> readAll(int fd, bool stream, std::chrono::milliseconds silence,
                                   std::string& text) {
  char buffer[65536];
  for (;;) {
    if (stream) {
      pollfd ready{fd, POLLIN, 0};
      // The wait begins anew for each chunk, so a slow stream may take long in all as long as no
      // single pause reaches the limit.
      const int polled = poll(&ready, 1, static_cast<int>(silence.count()));
      if (polled < 0 && errno == EINTR) continue;
      if (polled < 0) return std::string("cannot be read: ") + std::strerror(errno);
      if (polled == 0) return "gave no data for " + std::to_string(silence.count()) + " ms";
    }
    // Room for one byte over the limit tells a text of exactly the allowed size from a longer one.
    // It is at least 1 here, because a text over the limit has already returned, so a read of 0
    // bytes means the end of the input.
    const std::size_t room = kMaxScriptBytes + 1 - text.size();
    const ssize_t got = read(fd, buffer, std::min(sizeof buffer, room));
    // The descriptor is non-blocking, so EAGAIN only means that no data is there yet; a stream
    // goes back to poll and waits there.
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got < 0) return std::string("cannot be read: ") + std::strerror(errno);
    if (got == 0) return std::nullopt;
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.size() > kMaxScriptBytes) return tooLarge();
  }
}

// Closes the descriptor on every way out of loadScript, and does nothing for -1, a failed open. Do
// not copy one, or both copies would close the same number.
struct FileDescriptor {
  int fd = -1;
  ~FileDescriptor() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

const char* actionKey(Kind kind) {
  for (const ActionName& action : kActions) {
    if (action.kind == kind) return action.key;
  }
  // Quit has a row of its own, so this is reached only by a kind that the table lacks.
  return "quit";
}

LoadedScript parseScript(const std::string& text) {
  LoadedScript script;
  EventCollector collector(script);
  try {
    // Passed by reference because the parser stores its callback by value. With a copy,
    // rootIsArray and finish would ask a collector that had seen nothing.
    const json root = json::parse(text, std::ref(collector));
    if (!collector.rootIsArray()) return failed("must be a JSON array of events");
  } catch (const json::exception& e) {
    return failed(std::string("is not valid JSON: ") + eng::printable(e.what()));
  } catch (const TooDeep&) {
    return failed("nests deeper than " + std::to_string(kMaxNesting) + " levels");
  }
  collector.finish();
  // The sort is stable, so events with equal times keep their order in the script: a press and a
  // release both at 1.5 stay in that order. Each event's index still gives its place before
  // sorting.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
  return script;
}

LoadedScript loadScript(const std::string& path, std::chrono::milliseconds silence) {
  // Non-blocking, so a pipe with no writer cannot hold the run at the open.
  FileDescriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) return failed(std::string("cannot be read: ") + std::strerror(errno));
  struct stat info {};
  if (fstat(file.fd, &info) != 0)
    return failed(std::string("cannot be read: ") + std::strerror(errno));
  if (S_ISDIR(info.st_mode)) return failed("is a folder");
  const bool regular = S_ISREG(info.st_mode);
  // Only a regular file has a size worth checking before the read. readAll applies the limit
  // again, which covers streams and a file that grows meanwhile.
  if (regular && static_cast<std::uintmax_t>(info.st_size) > kMaxScriptBytes) {
    return failed(tooLarge());
  }
  std::string text;
  if (auto problem = readAll(file.fd, !regular, silence, text)) return failed(*problem);
  return parseScript(text);
}

}  // namespace app
