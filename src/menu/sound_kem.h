#pragma once
// The sound switch. Sound starts on: the first time a scene that carries the switch runs, a
// switched-off sound comes back on; the button turns the master volume off and on.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"

namespace eng::ui {
class Text;
}

class Sound_Kem : public eng::Behaviour {
 public:
  eng::Ref<eng::ui::Text> mytxt;

  static inline eng::Static<bool> Sound{false};

  static void describe(eng::ClassInfo<Sound_Kem>& c);

  void onFirstFrame() override;
  void BtnClick();

 private:
  void apply(bool on);
};
