/*
 * Paces an object to and fro with two timed calls that schedule each other, while the frame step
 * moves it by whichever direction flag is set. Each turn must walk the gathered time before
 * changing the flags, or it would be spent in the wrong direction.
 */
#include "ambient/people_running.h"

#include "ambient/view_range.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"

void PeopleRunning::describe(eng::ClassInfo<PeopleRunning>& c) {
  c.name("PeopleRunning")
      .call("ONForward", &PeopleRunning::ONForward)
      .call("ONBack", &PeopleRunning::ONBack)
      .field("Is_MoveFront", &PeopleRunning::Is_MoveFront)
      .field("Is_MoveBack", &PeopleRunning::Is_MoveBack);
}

void PeopleRunning::onFirstFrame() {
  invoke("ONForward", 0);
}

void PeopleRunning::ONForward() {
  walk(0);  // the leg that ends, in full
  Is_MoveFront = true;
  Is_MoveBack = false;
  invoke("ONBack", kForwardSeconds);
}

void PeopleRunning::ONBack() {
  walk(0);
  const eng::vec3 angles = transform().localEulerAngles();
  transform().setLocalEulerAngles({angles.x, -angles.y, angles.z});
  Is_MoveFront = false;
  Is_MoveBack = true;
  invoke("ONForward", kBackSeconds);
}

void PeopleRunning::onFrame() {
  const float dt = eng::time().delta();
  // Seven far frames only gather time and the eighth walks it all: at 0.02 s a frame, 0.16 s or
  // 0.32 units. A near frame walks what was gathered at once.
  if (ambient::beyondView(transform().position()) && ++farFrames_ < kFarFrames) {
    pending_ += dt;
    return;
  }
  farFrames_ = 0;
  walk(dt);
}

// Steps `seconds` plus whatever time was gathered while far away.
void PeopleRunning::walk(float seconds) {
  const float step = kWalkSpeed * (seconds + pending_);
  pending_ = 0;
  if (Is_MoveFront) {
    transform().translate({0, 0, step});
  } else if (Is_MoveBack) {
    transform().translate({0, 0, -step});
  }
}
