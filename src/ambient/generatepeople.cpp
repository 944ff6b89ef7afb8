/*
 * Visits one child slot per call, with _count carrying the place between calls, and revives the
 * civilian there if it is hidden.
 */
#include "ambient/generatepeople.h"

#include "engine/anim/animator.h"
#include "engine/core/required.h"

void generatepeople::describe(eng::ClassInfo<generatepeople>& c) {
  c.name("generatepeople").call("resetPeople", &generatepeople::resetPeople);
}

void generatepeople::onFirstFrame() {
  invokeRepeating("resetPeople", kFirstCheck, kPeriod);
  // Handles slot 0 at once, so the first timed call goes on with slot 1.
  resetPeople();
}

void generatepeople::resetPeople() {
  if (_count >= kSlots) _count = 0;
  eng::GameObject& civilian = eng::requireChild(gameObject(), static_cast<std::size_t>(_count));
  ++_count;
  if (civilian.activeSelf()) return;
  civilian.transform().setLocalPosition(eng::vec3(0));
  civilian.setActive(true);
  eng::requireComponent<eng::Animator>(civilian).setTrigger("CurrentAnimationtrig");
}
