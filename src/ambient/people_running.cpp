#include "ambient/people_running.h"

#include "engine/core/world.h"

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
  Is_MoveFront = true;
  Is_MoveBack = false;
  invoke("ONBack", kForwardSeconds);
}

void PeopleRunning::ONBack() {
  const eng::vec3 angles = transform().localEulerAngles();
  transform().setLocalEulerAngles({angles.x, -angles.y, angles.z});
  Is_MoveFront = false;
  Is_MoveBack = true;
  invoke("ONForward", kBackSeconds);
}

void PeopleRunning::onFrame() {
  const float step = kWalkSpeed * eng::time().delta();
  if (Is_MoveFront) {
    transform().translate({0, 0, step});
  } else if (Is_MoveBack) {
    transform().translate({0, 0, -step});
  }
}
