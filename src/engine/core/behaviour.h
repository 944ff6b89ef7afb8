#pragma once
// Game logic components. A behaviour overrides any of these public hooks and the engine calls
// exactly the ones its class overrides (see behaviour_class.h):
//
//   onCreate()        when its object is first active; siblings may not be created yet
//   onFirstFrame()    once, before its first onFrame; runs in scene order
//   onFrame()         every frame while enabled and active
//   onLateFrame()     after every frame's per-frame calls, routines and tweens
//   onPhysicsStep()   every fixed step (frame time then reads the step length)
//   onShown()         on becoming enabled and active (also right after onCreate)
//   onHidden()        the reverse
//   onDestroyed()     before it is freed
//   onContactBegin(const ContactEvent&), onTriggerEnter(const TriggerEvent&)
//   onPointerDown/onPointerDrag/onPointerUp(const PointerEvent&) over its object's collider
//
// Hooks are public and marked `override`: a misspelt hook then fails to compile, and the build's
// warnings (suggest-override, overloaded-virtual) catch a hook without it or with the wrong
// parameters. A private or protected hook is a compile error too.
//
// A missing reference used in any hook, named call or routine step ends that one callback:
// the engine logs it once and the next frame or contact starts afresh.

#include <string_view>

#include "engine/core/behaviour_class.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace eng {

class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other) {}
  ~Behaviour() override = default;

  const BehaviourClass& behaviourClass() const { return *type().behaviour; }
  std::string typeName() const override { return behaviourClass().name; }

  // The hooks; only those a class overrides are ever called.
  virtual void onCreate() {}
  virtual void onFirstFrame() {}
  virtual void onFrame() {}
  virtual void onLateFrame() {}
  virtual void onPhysicsStep() {}
  virtual void onShown() {}
  virtual void onHidden() {}
  virtual void onDestroyed() {}
  virtual void onContactBegin(const ContactEvent& /*contact*/) {}
  virtual void onTriggerEnter(const TriggerEvent& /*trigger*/) {}
  virtual void onPointerDown(const PointerEvent& /*pointer*/) {}
  virtual void onPointerDrag(const PointerEvent& /*pointer*/) {}
  virtual void onPointerUp(const PointerEvent& /*pointer*/) {}

  // Delayed and repeating calls by method name, in scaled time. They go on while the
  // behaviour is disabled or hidden and end with the object.
  void invoke(std::string_view method, float delay);
  void invokeRepeating(std::string_view method, float delay, float period);
  void cancelInvoke();
  void cancelInvoke(std::string_view method);
  bool isInvoking() const;
  bool isInvoking(std::string_view method) const;

  // Routines, started directly or by the name of a method returning Routine.
  RoutineHandle startRoutine(Routine routine);
  RoutineHandle startRoutine(std::string_view method, const MessageArg& argument = {});
  void stopRoutine(std::string_view method);
  void stopRoutine(const RoutineHandle& handle);
  void stopAllRoutines();

 protected:
  void onLive(bool live) override;

 private:
  friend class World;
  friend class GameObject;
  friend class RoutineRunner;

  bool created_ = false;
  bool started_ = false;
  bool inStartQueue_ = false;
  int routineCount_ = 0;
  int pendingCallCount_ = 0;
};

}  // namespace eng
