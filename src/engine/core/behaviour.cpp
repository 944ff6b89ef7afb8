/*
 * Turns method names and routine objects into work for the world's call scheduler and routine
 * runner, which hold the pending state. A name is looked up in the class's method table and, for a
 * timed call, becomes an index scheduled beside the behaviour's id. A request to schedule or start
 * that fails a check is logged and dropped, with an empty handle where one is returned. These
 * methods reach the world through the owning object, so the behaviour must already be attached to
 * one.
 */
#include "engine/core/behaviour.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {
namespace {

const NamedMethod* lookUp(const Behaviour& behaviour, std::string_view method,
                          std::string_view use) {
  const NamedMethod* found = behaviour.behaviourClass().method(method);
  if (!found) {
    logError(std::string(use) + ": " + behaviour.typeName() + " has no callable method '" +
             std::string(method) + "'");
  }
  return found;
}

// Timed calls carry no argument.
const NamedMethod* lookUpTimed(const Behaviour& behaviour, std::string_view method,
                               std::string_view use) {
  const NamedMethod* found = lookUp(behaviour, method, use);
  if (found && found->arg != ArgKind::None) {
    logError(std::string(use) + ": " + behaviour.typeName() + "." + std::string(method) +
             " takes " + argKindName(found->arg) + ", which a timed call cannot pass");
    return nullptr;
  }
  return found;
}

// The pointer must come from this behaviour's own class table, as method() returns it; the
// subtraction has no meaning for a pointer from elsewhere.
std::size_t indexOf(const Behaviour& behaviour, const NamedMethod* method) {
  return static_cast<std::size_t>(method - behaviour.behaviourClass().methods.data());
}

}  // namespace

void Behaviour::invoke(std::string_view method, float delay) {
  const NamedMethod* target = lookUpTimed(*this, method, "invoke");
  if (!target) return;
  World& w = world();
  // A negative delay counts as 0: at time 10, a delay of -2 gives a due time of 10. The frame
  // number keeps the call from running in the frame that made it, even if already due, and the
  // period of -1 marks it as one-off.
  w.calls().schedule(id(), indexOf(*this, target), w.time().time() + std::max(0.0f, delay), -1,
                     w.time().frameCount());
}

void Behaviour::invokeRepeating(std::string_view method, float delay, float period) {
  const NamedMethod* target = lookUpTimed(*this, method, "invokeRepeating");
  if (!target) return;
  // Zero is refused too, because the scheduler takes a period of 0 or more as repeating and would
  // re-arm the call for every frame.
  if (period <= 0) {
    logError("invokeRepeating: " + typeName() + "." + std::string(method) +
             " needs a period above 0");
    return;
  }
  World& w = world();
  w.calls().schedule(id(), indexOf(*this, target), w.time().time() + std::max(0.0f, delay), period,
                     w.time().frameCount());
}

void Behaviour::cancelInvoke() {
  world().calls().cancel(id());
}

void Behaviour::cancelInvoke(std::string_view method) {
  // An unknown name is ignored without a log, unlike in invoke.
  if (const NamedMethod* target = behaviourClass().method(method)) {
    world().calls().cancel(id(), indexOf(*this, target));
  }
}

bool Behaviour::isInvoking() const {
  return gameObject().world().calls().pending(id());
}

bool Behaviour::isInvoking(std::string_view method) const {
  const NamedMethod* target = behaviourClass().method(method);
  return target && gameObject().world().calls().pending(id(), indexOf(*this, target));
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
  World& w = world();
  // This looks at the object alone, so a disabled behaviour on an active object can still start a
  // routine.
  if (!gameObject().activeInHierarchy()) {
    logError("startRoutine: " + typeName() + " on inactive object '" + gameObject().name() + "'");
    return {};
  }
  return w.routines().start(*this, std::move(routine), "", w.time());
}

RoutineHandle Behaviour::startRoutine(std::string_view method, const MessageArg& argument) {
  const NamedMethod* target = lookUp(*this, method, "startRoutine");
  if (!target) return {};
  if (!target->returnsRoutine) {
    logError("startRoutine: " + typeName() + "." + std::string(method) + " is not a routine");
    return {};
  }
  // A method without a parameter accepts and ignores any argument. Otherwise the kinds must match
  // exactly, since the invoker reads the argument's variant by the parameter's type.
  if (target->arg != ArgKind::None && target->arg != argument.kind()) {
    logError("startRoutine: " + typeName() + "." + std::string(method) + " takes " +
             argKindName(target->arg));
    return {};
  }
  if (!gameObject().activeInHierarchy()) {
    logError("startRoutine: " + typeName() + " on inactive object '" + gameObject().name() + "'");
    return {};
  }
  World& w = world();
  Routine routine;
  // Calling the method makes the routine without starting it. The variable lives outside the
  // lambda so that it can be handed on afterwards, and it stays empty if the call does not finish.
  w.guarded(*this, method, [&] { routine = target->invoke(*this, argument); });
  return w.routines().start(*this, std::move(routine), std::string(method), w.time());
}

void Behaviour::stopRoutine(std::string_view method) {
  world().routines().stop(*this, method);
}
void Behaviour::stopRoutine(const RoutineHandle& handle) {
  // Goes by the serial alone, without passing this behaviour on as the other two stops do.
  world().routines().stop(handle.serial);
}
void Behaviour::stopAllRoutines() {
  world().routines().stopAll(*this);
}

void Behaviour::onLive(bool live) {
  world().shownChanged(*this, live);
}

}  // namespace eng
