#include "ambient/roam_anim1.h"

void RoamAnim1::describe(eng::ClassInfo<RoamAnim1>& c) {
  c.name("RoamAnim1").call("CallDied", &RoamAnim1::CallDied).field("Is_Died", &RoamAnim1::Is_Died);
}

void RoamAnim1::CallDied() {
  Is_Died = true;
}
