/*
 * Draws a new playback speed for the object's Animator on each ChangeSpeed call; the Animator is
 * required, so the object must carry one.
 */
#include "ambient/car_speed_controoler.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/required.h"

void CarSpeedControoler::describe(eng::ClassInfo<CarSpeedControoler>& c) {
  c.name("CarSpeedControoler").call("ChangeSpeed", &CarSpeedControoler::ChangeSpeed);
}

void CarSpeedControoler::ChangeSpeed() {
  eng::requireComponent<eng::Animator>(gameObject()).setSpeed(eng::random().range(0.5f, 1.5f));
}
