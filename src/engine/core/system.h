#pragma once
// Engine systems (physics, navigation, animation, tweens, audio, input, rendering) plug into
// the frame at fixed steps; see World::frame for the order.

namespace eng {

class World;

class System {
 public:
  virtual ~System() = default;
  // Step 1: read input and other outside events.
  virtual void readInput(World&) {}
  // Step 2, per fixed step: simulate and dispatch contact and trigger events.
  virtual void physicsStep(World&, float /*step*/) {}
  // Step 7: tweens, animation, navigation agents, audio.
  virtual void afterRoutines(World&) {}
  // Step 10.
  virtual void render(World&) {}
  // After a scene's builder has run.
  virtual void sceneLoaded(World&) {}
  // Systems of one step run by ascending order.
  virtual int order() const { return 0; }
};

}  // namespace eng
