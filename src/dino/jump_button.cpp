#include "dino/jump_button.h"

#include "dino/dino_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/required.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"

void JumpButton::describe(eng::ClassInfo<JumpButton>& c) {
  c.name("JumpButton").field("_dino", &JumpButton::_dino);
}

// One call per finger; the jump lock turns every call after the first into nothing.
void JumpButton::onFrame() {
  const eng::Input& in = eng::input();
  if (in.touchCount() <= 0) return;
  for (int finger = 0; finger < in.touchCount(); ++finger) {
    if (eng::requireComponent<eng::ui::Image>(gameObject()).enabled() &&
        gameObject().activeInHierarchy()) {
      _dino->JumpUp();
      _dino->Is_Jump = true;
    }
  }
}
