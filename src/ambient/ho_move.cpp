/*
 * Moves an object along a waypoint path with one tween that is played a leg at a time. StartMove
 * copies the waypoints, Move computes their positions and builds the tween, NextWaypoint plays the
 * legs with their messages and stops, and ReachedEnd prepares the next pass according to looptype
 * and starts NextWaypoint again. They share p_, which holds the positions, the tween handle and
 * the pass state, and currentPoint, which names the waypoint the object stands on. Stop ends the
 * routines and the tween together.
 */
#include "ambient/ho_move.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "ambient/path_container.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"

using eng::vec3;

// Adds one entry to every list, because sendMessage reads them all with the same index.
void MessageOptions::addEmpty() {
  message.emplace_back();
  type.push_back(ValueType::None);
  obj.emplace_back();
  text.emplace_back();
  num.push_back(0);
  vect2.emplace_back(0);
  vect3.emplace_back(0);
}

// Each mover seeds its own generator from the shared one, so movers on the same path shuffle
// differently.
hoMove::hoMove() : rand(static_cast<std::uint64_t>(eng::random().range(0, 1 << 30))) {}

// SetPath is overloaded, so the cast selects the version taking an object for calls by name.
void hoMove::describe(eng::ClassInfo<hoMove>& c) {
  c.name("hoMove")
      .call("StartMove", &hoMove::StartMove)
      .call("SetPath", static_cast<void (hoMove::*)(eng::GameObject&)>(&hoMove::SetPath))
      .call("Stop", &hoMove::Stop)
      .call("Reset", &hoMove::Reset)
      .call("Pause", &hoMove::Pause)
      .call("Resume", &hoMove::Resume)
      .call("ChangeSpeed", &hoMove::ChangeSpeed)
      .call("Move", &hoMove::Move)
      .call("MoveToPath", &hoMove::MoveToPath)
      .call("NextWaypoint", &hoMove::NextWaypoint)
      .call("WaitDelay", &hoMove::WaitDelay)
      .call("SendMessages", &hoMove::SendMessages)
      .call("ReachedEnd", &hoMove::ReachedEnd)
      .field("pathContainer", &hoMove::pathContainer)
      .field("onStart", &hoMove::onStart)
      .field("moveToPath", &hoMove::moveToPath)
      .field("closePath", &hoMove::closePath)
      .field("orientToPath", &hoMove::orientToPath)
      .field("local", &hoMove::local)
      .field("lookAhead", &hoMove::lookAhead)
      .field("sizeToAdd", &hoMove::sizeToAdd)
      .field("StopAtPoint", &hoMove::StopAtPoint)
      .field("timeValue", &hoMove::timeValue)
      .field("speed", &hoMove::speed)
      .field("looptype", &hoMove::looptype)
      .field("delaytime", &hoMove::delaytime)
      .field("Isengine", &hoMove::Isengine)
      .field("currentPoint", &hoMove::currentPoint)
      .field("walkAnim", &hoMove::walkAnim)
      .field("idleAnim", &hoMove::idleAnim)
      .field("crossfade", &hoMove::crossfade);
}

void hoMove::onFirstFrame() {
  // Searched for only when no animation has been assigned.
  if (!anim) anim = gameObject().getComponentInChildren<eng::Animation>();
  if (onStart) StartMove();
}

// ---- Operations. ----

void hoMove::StartMove() {
  if (!pathContainer) {
    eng::logWarning(gameObject().name() + " has no path! Please set Path Container.");
    return;
  }
  // One leg needs two ends, so a shorter path is refused before any state is changed.
  if (pathContainer->waypoints.size() < 2) {
    eng::logWarning(gameObject().name() + ": path '" + pathContainer->gameObject().name() +
                    "' needs at least two waypoints; the mover stays where it is.");
    return;
  }
  // A copy of the list: waypoints added to or removed from the container later do not affect this
  // run.
  p_.waypoints = pathContainer->waypoints;
  // The base that ChangeSpeed measures later speeds against.
  p_.originSpeed = speed;
  // Missing stop times are filled with 0, meaning no stop; the existing ones keep their values.
  if (StopAtPoint.size() < p_.waypoints.size()) StopAtPoint.resize(p_.waypoints.size(), 0);
  if (!_messages.empty()) initMessages(p_.waypoints.size());
  startRoutine(Move());
}

void hoMove::SetPath(eng::GameObject& newPath) {
  auto* container = newPath.getComponent<PathContainer>();
  if (!container) throw eng::MissingReference("'" + newPath.name() + "' has no PathContainer");
  SetPath(*container);
}

void hoMove::SetPath(PathContainer& newPath) {
  // Ends the old run first, or its routines would go on alongside those of the new path.
  Stop();
  pathContainer = newPath;
  currentPoint = 0;
  StartMove();
}

void hoMove::Stop() {
  // The routines go first, so none is left waiting on a tween that the next line kills.
  stopAllRoutines();
  eng::path::killAll(transform());
  forgetTween();
  playClip(idleAnim);
}

void hoMove::Reset() {
  Stop();
  currentPoint = 0;
  if (pathContainer && !pathContainer->waypoints.empty()) {
    // Puts the object back on the first waypoint without setting off again; that takes StartMove.
    place(raised(*pathContainer->waypoints.front()));
  }
}

void hoMove::Pause() {
  // The flag holds NextWaypoint between legs and ends a stop in WaitDelay, while pauseAll freezes
  // a leg already under way.
  p_.waiting = true;
  eng::path::pauseAll(transform());
  playClip(idleAnim);
}

void hoMove::Resume() {
  p_.waiting = false;
  eng::path::playAll(transform());
  playClip(walkAnim);
}

// Rescales the running tween instead of rebuilding it. From an original value of 4, a new value of
// 6 gives a scale of 1.5 under speed timing, but 4 / 6, about 0.67, under time timing, where a
// larger value means a longer trip. Without a live tween, or with a value of 0 or less, the number
// is only stored.
void hoMove::ChangeSpeed(float value) {
  speed = value;
  if (!p_.tween.alive() || value <= 0 || p_.originSpeed <= 0) return;
  p_.tween.setTimeScale(timeValue == TimeValue::speed ? value / p_.originSpeed
                                                      : p_.originSpeed / value);
}

MessageOptions& hoMove::GetMessageOption(int waypointID, int messageID) {
  // Uses the running copy of the path if there is one, otherwise the container, so messages can be
  // set up before StartMove.
  const std::size_t count = !p_.waypoints.empty() ? p_.waypoints.size()
                            : pathContainer       ? pathContainer->waypoints.size()
                                                  : 0;
  initMessages(count);
  if (waypointID < 0 || static_cast<std::size_t>(waypointID) >= _messages.size() || messageID < 0) {
    throw eng::MissingReference(gameObject().name() + " has no waypoint " +
                                std::to_string(waypointID) + " for message " +
                                std::to_string(messageID));
  }
  // The waypoint's list grows to reach messageID: asking for message 2 where one entry exists adds
  // two empty ones.
  MessageOptions& options = _messages[static_cast<std::size_t>(waypointID)];
  while (options.size() <= static_cast<std::size_t>(messageID)) options.addEmpty();
  return options;
}

// ---- Routines. ----

eng::Routine hoMove::Move() {
  if (moveToPath) {
    co_await MoveToPath();
  } else {
    fillPath(false);
    // Starts on currentPoint, which SetPath and Reset set to 0.
    place(p_.wpPos[static_cast<std::size_t>(currentPoint)]);
    // The last waypoint has no successor to look at, so the rotation is left alone there.
    if (orientToPath && currentPoint + 1 < static_cast<int>(p_.wpPos.size())) {
      transform().lookAt(p_.wpPos[static_cast<std::size_t>(currentPoint) + 1]);
    }
  }
  // A random run enters through ReachedEnd, because that is where the points are shuffled and the
  // tween is built.
  if (looptype == LoopType::random) {
    startRoutine(ReachedEnd());
  } else {
    buildTween();
    startRoutine(NextWaypoint());
  }
}

// The further points only shape the glide's curve onto waypoint 0.
eng::Routine hoMove::MoveToPath() {
  // At most four points: the object's own position and then waypoints 0, 1 and 2.
  const std::size_t n = std::min<std::size_t>(p_.waypoints.size(), 4);
  p_.wpPos.clear();
  p_.wpPos.push_back(local ? transform().localPosition() : transform().position());
  for (std::size_t i = 0; i + 1 < n; ++i) p_.wpPos.push_back(raised(*p_.waypoints[i]));
  buildTween();
  if (p_.tween.isPaused()) p_.tween.play();
  // Index 0 is the object's own position, so stopping at index 1 ends the glide on waypoint 0.
  p_.tween.restrict(-1, 1);
  co_await eng::waitFor(p_.tween.completion());
  // The glide happens once; a later StartMove places the object on the path directly.
  moveToPath = false;
  p_.tween.kill();
  forgetTween();
  // Replaces the glide's points with the real waypoints, from which Move builds the next tween.
  fillPath(false);
}

eng::Routine hoMove::NextWaypoint() {
  // Four points make three legs. `point` counts along the tween, while currentPoint names the
  // waypoint, and the two differ on reversed and shuffled passes.
  for (int point = 0; point < static_cast<int>(p_.wpPos.size()) - 1; ++point) {
    startRoutine(SendMessages());
    if (stopTime(currentPoint) > 0) co_await WaitDelay();
    while (p_.waiting) co_await eng::nextFrame();
    playClip(walkAnim);
    p_.tween.play();
    // Limits the tween to a single leg, so that its completion marks the arrival at the next
    // waypoint.
    p_.tween.restrict(point, point + 1);
    co_await eng::waitFor(p_.tween.completion());
    // On the way back the positions are reversed: with four waypoints, leg 0 runs from waypoint 3
    // to waypoint 2, so the number falls.
    if (p_.repeat) {
      --currentPoint;
    } else if (looptype == LoopType::random) {
      ++p_.rndIndex;
      // rndArray translates the place in the shuffled order back into the waypoint's number, which
      // selects the right messages and stop time.
      currentPoint = p_.rndArray[static_cast<std::size_t>(p_.rndIndex)];
    } else {
      ++currentPoint;
    }
  }
  // pingPong and random meet the end waypoint's messages and stop at the start of the next
  // pass, where currentPoint still names it.
  if (looptype == LoopType::none || looptype == LoopType::loop) {
    startRoutine(SendMessages());
    if (stopTime(currentPoint) > 0) co_await WaitDelay();
  }
  startRoutine(ReachedEnd());
}

eng::Routine hoMove::WaitDelay() {
  p_.tween.pause();
  playClip(idleAnim);
  // A fixed deadline in game time, worked out once when the stop begins.
  const double until = eng::time().time() + stopTime(currentPoint);
  // Pause also ends the wait; NextWaypoint then holds until Resume, and the rest of the stop is
  // not made up.
  co_await eng::waitUntil([this, until] { return eng::time().time() >= until || p_.waiting; });
}

eng::Routine hoMove::SendMessages() {
  // Nothing is sent unless there is exactly one list per waypoint, which StartMove arranges when
  // messages exist.
  if (_messages.size() != p_.waypoints.size()) co_return;
  if (currentPoint < 0 || currentPoint >= static_cast<int>(_messages.size())) co_return;
  // A receiver may change the list, so each message is looked up afresh.
  const auto at = static_cast<std::size_t>(currentPoint);
  for (std::size_t i = 0; at < _messages.size() && i < _messages[at].size(); ++i) {
    sendMessage(_messages[at], i);
  }
  co_return;
}

eng::Routine hoMove::ReachedEnd() {
  switch (looptype) {
    case LoopType::none:
      p_.tween.kill();
      forgetTween();
      playClip(idleAnim);
      // One mover flagged this way ends the run for the movers under the same parent.
      if (Isengine) stopSiblings();
      co_return;
    case LoopType::loop:
      if (closePath) {
        playClip(walkAnim);
        p_.tween.play();
        // Plays the closing leg from the last waypoint back to the first, which NextWaypoint's
        // count of legs leaves out.
        p_.tween.restrict(currentPoint, -1);
        co_await eng::waitFor(p_.tween.completion());
      }
      currentPoint = 0;
      break;
    case LoopType::pingPong:
      p_.tween.kill();
      forgetTween();
      // Fills for the opposite direction before the flag flips: after a forward pass `repeat` is
      // false, so the points are reversed. currentPoint is kept, since the new pass begins at the
      // waypoint where this one ended.
      fillPath(!p_.repeat);
      p_.repeat = !p_.repeat;
      buildTween();
      break;
    case LoopType::random:
      p_.rndIndex = 0;
      // Restores the waypoints' own order first, because shuffle() numbers the points by their
      // present places.
      fillPath(false);
      p_.tween.kill();
      forgetTween();
      // Must come before buildTween, which takes the points in the order they have then.
      shuffle();
      buildTween();
      break;
  }
  startRoutine(NextWaypoint());
}

// ---- Helpers. ----

float hoMove::stopTime(int waypoint) const {
  // A waypoint outside the list has no stop.
  if (waypoint < 0 || waypoint >= static_cast<int>(StopAtPoint.size())) return 0;
  return StopAtPoint[static_cast<std::size_t>(waypoint)];
}

// A waypoint's position raised by sizeToAdd, in the space the tween drives.
vec3 hoMove::raised(const eng::Transform& waypoint) const {
  // The height is added in world space, before any conversion into the parent's space, so a scaled
  // or tilted parent does not alter it.
  vec3 point = waypoint.position() + vec3(0, sizeToAdd, 0);
  if (local && transform().parent()) point = transform().parent()->inverseTransformPoint(point);
  return point;
}

void hoMove::fillPath(bool reversed) {
  const std::size_t count = p_.waypoints.size();
  p_.wpPos.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Reversed, with four waypoints, place 0 takes waypoint 3 and place 3 takes waypoint 0.
    p_.wpPos[i] = raised(*p_.waypoints[reversed ? count - 1 - i : i]);
  }
}

void hoMove::place(vec3 point) {
  if (local) {
    transform().setLocalPosition(point);
  } else {
    transform().setPosition(point);
  }
}

void hoMove::buildTween() {
  playClip(walkAnim);
  eng::path::PathSettings& s = p_.tParms;
  // Starts from defaults, so no setting of an earlier tween remains.
  s = {};
  s.kind = pathtype;
  s.closed = closePath;
  s.local = local;
  // A locked axis turns orientation on even where orientToPath is off.
  s.orient = orientToPath || lockAxis != eng::path::Axes::None;
  // Keeps the look-ahead above zero, so the point being faced is distinct from the object's own.
  s.lookAhead = std::max(lookAhead, 0.0001f);
  s.lockRotation = lockAxis;
  s.lockPosition = lockPosition;
  s.timing = timeValue == TimeValue::speed ? eng::path::Timing::Speed : eng::path::Timing::Time;
  // Speed timing is meant to hold an even pace, so the chosen easing applies only to time timing.
  s.ease = timeValue == TimeValue::speed ? eng::tween::Ease::linear : easetype;
  s.duration = p_.originSpeed;
  s.loops = 1;
  // Built paused and kept after completion, because NextWaypoint plays the same tween again for
  // each leg.
  s.paused = true;
  s.autoKill = false;
  p_.tween = eng::path::start(transform(), p_.wpPos, s);
  // The tween is built at the original speed, so a speed changed since StartMove has to be applied
  // again to each new tween.
  if (speed != p_.originSpeed) ChangeSpeed(speed);
}

void hoMove::forgetTween() {
  p_.tween = {};
}

void hoMove::playClip(const std::string& clip) {
  // An empty clip name means that no animation is wanted for that state.
  if (!anim || clip.empty()) return;
  if (crossfade) {
    anim->crossFade(clip, kCrossFade);
  } else {
    anim->play(clip);
  }
}

// Fits the lists to the waypoints: new ones start with a single empty message, and surplus ones
// are dropped from the end.
void hoMove::initMessages(std::size_t count) {
  while (_messages.size() < count) _messages.emplace_back().addEmpty();
  while (_messages.size() > count) _messages.pop_back();
}

void hoMove::sendMessage(const MessageOptions& options, std::size_t i) {
  // Copied, because a receiver may change the list while the message is being delivered.
  const std::string name = options.message[i];
  // The empty entries made by addEmpty end here and send nothing.
  if (name.empty()) return;
  using Type = MessageOptions::ValueType;
  // An entry without a type is sent as a bare message with no value.
  const Type type = i < options.type.size() ? options.type[i] : Type::None;
  switch (type) {
    case Type::Object:
      gameObject().sendMessage(name, options.obj.at(i));
      break;
    case Type::Text:
      gameObject().sendMessage(name, options.text.at(i));
      break;
    case Type::Numeric:
      gameObject().sendMessage(name, options.num.at(i));
      break;
    case Type::Vector2:
      gameObject().sendMessage(name, options.vect2.at(i));
      break;
    case Type::Vector3:
      gameObject().sendMessage(name, options.vect3.at(i));
      break;
    default:
      gameObject().sendMessage(name);
      break;
  }
}

// Fisher-Yates over the points and their indices together, then the waypoint the object
// stands on to the front, so each random pass starts where it is and visits every waypoint.
void hoMove::shuffle() {
  const int count = static_cast<int>(p_.wpPos.size());
  p_.rndArray.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) p_.rndArray[static_cast<std::size_t>(i)] = i;
  // With m at 4, the last open slot, 3, is swapped with a randomly drawn one and then left alone.
  // Points and indices swap together so that they keep matching.
  for (int m = count; m >= 2; --m) {
    const auto j = static_cast<std::size_t>(rand.range(0, m));
    const auto last = static_cast<std::size_t>(m - 1);
    std::swap(p_.wpPos[last], p_.wpPos[j]);
    std::swap(p_.rndArray[last], p_.rndArray[j]);
  }
  const auto here = std::find(p_.rndArray.begin(), p_.rndArray.end(), currentPoint);
  if (here == p_.rndArray.end()) return;
  const auto index = static_cast<std::size_t>(here - p_.rndArray.begin());
  // If the object stands on waypoint 2 and the order is 3, 0, 2, 1, this swap makes it 2, 0, 3, 1.
  std::swap(p_.wpPos[0], p_.wpPos[index]);
  std::swap(p_.rndArray[0], p_.rndArray[index]);
}

void hoMove::stopSiblings() {
  eng::Transform* parent = transform().parent();
  if (!parent) {
    // Without a parent there are no siblings to find, so only this mover stops.
    Stop();
    return;
  }
  // Stop may hide nothing, but copy the list: a receiver could reparent.
  const std::vector<eng::Transform*> siblings = parent->children();
  for (eng::Transform* sibling : siblings) {
    // The list includes this object as well, so its own mover is stopped along with the others.
    if (auto* mover = sibling->gameObject().getComponent<hoMove>()) mover->Stop();
  }
}
