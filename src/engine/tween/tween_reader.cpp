/*
 * Builds a tween's state from an option table, first the options common to the kinds, then those
 * of the one kind. Each lookup gives nothing both for an absent option and for a bad one; the
 * reader's failure flag tells the two apart. Absent options leave the state's defaults in place,
 * while a single bad one rejects the whole table. Names nobody knows only earn a warning, and only
 * once the rest has been accepted.
 */
#include "engine/tween/tween_reader.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace eng::tween {
namespace {

// Keep this in step with the names read below: an option that is read but not listed would work
// and still be warned about. The list serves every kind, so a listed name that the current kind
// does not read passes without a warning.
constexpr std::array<std::string_view, 18> kKnownOptions = {"position",   "x",
                                                            "y",          "z",
                                                            "scale",      "alpha",
                                                            "amount",     "from",
                                                            "to",         "time",
                                                            "delay",      "easetype",
                                                            "looptype",   "islocal",
                                                            "onupdate",   "onupdatetarget",
                                                            "oncomplete", "oncompletetarget"};

// Reads options of one table, remembering whether any was of the wrong kind.
class Reader {
 public:
  Reader(const Options& options, std::string_view what) : options_(options), what_(what) {}

  bool failed() const { return failed_; }

  template <class T>
  std::optional<T> get(std::string_view name, ValueKind kind) {
    // An absent option is no failure here; callers that need it must report that themselves. The
    // kind is checked before std::get, which throws if the variant holds another type, so `T` must
    // be the type stored for `kind`.
    const Value* value = options_.find(name);
    if (!value) return std::nullopt;
    if (value->kind() != kind) {
      wrongType(name, valueKindName(kind), *value);
      return std::nullopt;
    }
    return std::get<T>(value->data);
  }
  std::optional<float> number(std::string_view name) { return get<float>(name, ValueKind::Number); }
  std::optional<vec3> vector(std::string_view name) { return get<vec3>(name, ValueKind::Vec3); }
  std::optional<std::string> text(std::string_view name) {
    return get<std::string>(name, ValueKind::Text);
  }
  std::optional<bool> flag(std::string_view name) { return get<bool>(name, ValueKind::Flag); }
  std::optional<Ref<GameObject>> object(std::string_view name) {
    return get<Ref<GameObject>>(name, ValueKind::Object);
  }

  std::optional<Ease> ease() {
    const Value* value = options_.find("easetype");
    if (!value) return std::nullopt;
    // Probed by hand because two kinds are welcome here; get() would log and fail the table on the
    // first mismatch.
    if (const auto* name = std::get_if<std::string>(&value->data)) {
      if (auto curve = easeFromName(*name)) return curve;
      fail("easetype", "has no ease named \"" + *name + "\"");
    } else if (const auto* index = std::get_if<float>(&value->data)) {
      if (auto curve = easeFromIndex(wholeNumber(*index))) return curve;
      fail("easetype", "has no ease number " + std::to_string(*index));
    } else {
      wrongType("easetype", "an ease name or number", *value);
    }
    return std::nullopt;
  }

  std::optional<LoopType> loop() {
    const Value* value = options_.find("looptype");
    if (!value) return std::nullopt;
    if (const auto* name = std::get_if<std::string>(&value->data)) {
      // Lowered first, so "PingPong" and "pingpong" are the same name.
      const std::string lower = lowerCase(*name);
      if (lower == "none") return LoopType::none;
      if (lower == "loop") return LoopType::loop;
      if (lower == "pingpong") return LoopType::pingPong;
      fail("looptype", "has no loop type named \"" + *name + "\"");
    } else if (const auto* index = std::get_if<float>(&value->data)) {
      const int i = wholeNumber(*index);
      // The cast relies on LoopType having the values 0 to 2. A fraction such as 1.5 arrives as -1
      // and is refused with the other numbers out of range.
      if (i >= 0 && i <= 2) return static_cast<LoopType>(i);
      fail("looptype", "has no loop type number " + std::to_string(*index));
    } else {
      wrongType("looptype", "a loop type name or number", *value);
    }
    return std::nullopt;
  }

  void fail(std::string_view option, const std::string& why) {
    logError("tween: " + std::string(what_) + " option '" + std::string(option) + "' " + why +
             "; no tween started");
    // Nothing clears this again, so options that read well afterwards cannot rescue the table.
    failed_ = true;
  }

  void warnUnknown() const {
    for (const Options::Entry& entry : options_.entries()) {
      bool known = false;
      for (std::string_view name : kKnownOptions) known = known || entry.name == name;
      if (!known)
        logWarning("tween: " + std::string(what_) + " ignores option '" + entry.name + "'");
    }
  }

 private:
  static int wholeNumber(float v) { return v == std::floor(v) ? static_cast<int>(v) : -1; }

  void wrongType(std::string_view option, std::string_view wanted, const Value& got) {
    fail(option, "takes " + std::string(wanted) + ", got " + valueKindName(got.kind()));
  }

  // Held as a reference and a view, so the table and the name must outlive the reader; readTween()
  // keeps it on its own stack.
  const Options& options_;
  std::string_view what_;
  bool failed_ = false;
};

// "position" (or "scale") then "x", "y", "z" on top: the target vector and the axes named.
void readAxes(Reader& reader, std::string_view whole, TweenState& tween) {
  std::uint8_t axes = 0;
  vec3 target{0};
  if (auto v = reader.vector(whole)) {
    target = *v;
    axes = kAllAxes;
  }
  constexpr std::array<std::string_view, 3> kNames = {"x", "y", "z"};
  // Single axes come second so that they override the vector: "scale" (2, 2, 2) with "y" 5 gives
  // (2, 5, 2) on all axes. With only "x" 3 the target is (3, 0, 0) and the mask 1, which marks the
  // zeros in y and z as not given.
  for (int axis = 0; axis < 3; ++axis) {
    if (auto v = reader.number(kNames[static_cast<std::size_t>(axis)])) {
      target[axis] = *v;
      axes |= static_cast<std::uint8_t>(1u << axis);
    }
  }
  // A "from" tween takes the given values as its start, so `reverse` must be set before this runs.
  // The other end is not filled in here.
  tween.axes = axes;
  (tween.reverse ? tween.start : tween.end) = target;
}

// "from" and "to" of a value tween: two numbers, 2D or 3D vectors of one kind.
void readRange(Reader& reader, const Options& options, TweenState& tween) {
  const Value* from = options.find("from");
  const Value* to = options.find("to");
  if (!from || !to) {
    reader.fail(from ? "to" : "from", "is missing");
    return;
  }
  // All three kinds are widened to a vec3 padded with zeros, so 4 becomes (4, 0, 0); `valueKind`
  // below remembers which kind it was.
  auto asVector = [](const Value& v) -> std::optional<vec3> {
    if (const auto* n = std::get_if<float>(&v.data)) return vec3(*n, 0, 0);
    if (const auto* v2 = std::get_if<vec2>(&v.data)) return vec3(*v2, 0);
    if (const auto* v3 = std::get_if<vec3>(&v.data)) return *v3;
    return std::nullopt;
  };
  const auto start = asVector(*from);
  const auto end = asVector(*to);
  // Comparing kinds matters even when both ends convert: a number and a 2D vector would each give
  // a vec3, but no single kind to report.
  if (!start || !end || from->kind() != to->kind()) {
    reader.fail("to", std::string("takes a number or a vector like 'from', got ") +
                          valueKindName(to->kind()) + " from " + valueKindName(from->kind()));
    return;
  }
  tween.start = *start;
  tween.end = *end;
  tween.valueKind = from->kind();
}

void readKindSpecific(Reader& reader, const Options& options, TweenState& tween) {
  switch (tween.kind) {
    case TweenKind::Move:
      readAxes(reader, "position", tween);
      if (auto local = reader.flag("islocal")) tween.local = *local;
      // No axes can also mean that one had the wrong type; that is already logged, so a misleading
      // "is missing" is held back.
      if (tween.axes == 0 && !reader.failed()) reader.fail("position", "is missing (or x, y, z)");
      break;
    case TweenKind::Scale:
      readAxes(reader, "scale", tween);
      if (tween.axes == 0 && !reader.failed()) reader.fail("scale", "is missing (or x, y, z)");
      break;
    case TweenKind::Fade:
      // "amount" is looked at only when "alpha" gives nothing, so "alpha" wins if both are there.
      // An "alpha" of the wrong type still fails the table, whatever "amount" holds.
      if (auto alpha = reader.number("alpha")) {
        tween.alpha = *alpha;
      } else if (auto amount = reader.number("amount")) {
        tween.alpha = *amount;
      } else if (!reader.failed()) {
        reader.fail("alpha", "is missing");
      }
      break;
    case TweenKind::Value:
      readRange(reader, options, tween);
      if (auto target = reader.object("onupdatetarget")) tween.onUpdateTarget = *target;
      // Required for this kind, unlike the others, where the update method is optional.
      if (auto method = reader.text("onupdate")) {
        tween.onUpdate = *method;
      } else if (!reader.failed()) {
        reader.fail("onupdate", "is missing");
      }
      break;
  }
}

}  // namespace

std::optional<TweenState> readTween(TweenKind kind, bool reverse, const Options& options,
                                    std::string_view what) {
  Reader reader(options, what);
  TweenState tween;
  tween.kind = kind;
  tween.reverse = reverse;
  // The common options are all read even after one fails, so several mistakes show up in the log
  // at once.
  if (auto time = reader.number("time")) tween.duration = *time;
  if (auto delay = reader.number("delay")) tween.delay = *delay;
  if (auto curve = reader.ease()) tween.ease = *curve;
  if (auto loop = reader.loop()) tween.loop = *loop;
  if (auto method = reader.text("oncomplete")) tween.onComplete = *method;
  if (auto target = reader.object("oncompletetarget")) tween.onCompleteTarget = *target;
  // A value tween reads these two in readKindSpecific(); reading them here as well would log a
  // wrong type twice.
  if (kind != TweenKind::Value) {
    if (auto method = reader.text("onupdate")) tween.onUpdate = *method;
    if (auto target = reader.object("onupdatetarget")) tween.onUpdateTarget = *target;
  }
  // Skipped after a failure, since the table is already refused. `kind` and `reverse` were set
  // above because this step chooses by them.
  if (!reader.failed()) readKindSpecific(reader, options, tween);
  if (reader.failed()) return std::nullopt;
  reader.warnUnknown();
  return tween;
}

}  // namespace eng::tween
