/*
 * Schedules changeAnim by the name registered in describe, and expects an Animator on the same
 * object when the call comes.
 */
#include "menu/testanim.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/required.h"

void Testanim::describe(eng::ClassInfo<Testanim>& c) {
  c.name("Testanim").call("changeAnim", &Testanim::changeAnim);
}

void Testanim::onFirstFrame() {
  invoke("changeAnim", 2);
}

void Testanim::changeAnim() {
  eng::requireComponent<eng::Animator>(gameObject()).setTrigger("WalkNew");
}
