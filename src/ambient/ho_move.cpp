#include "ambient/ho_move.h"

#include "engine/tween/tweens.h"

void hoMove::describe(eng::ClassInfo<hoMove>& c) {
  c.name("hoMove").call("Stop", &hoMove::Stop);
}

void hoMove::Stop() {
  stopAllRoutines();
  eng::tween::stop(gameObject());
}
