#pragma once
// The main page: on its first frame it shows the balance, hides the rate button once the
// player has rated the game, and plays its entrance. Coming back to it shows the balance as it
// is then.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "menu/page_entrance.h"

namespace eng::ui {
class Text;
}

class Menupage : public eng::Behaviour, public menu::EntranceParts {
 public:
  eng::Ref<eng::ui::Text> CoinsTxt;
  eng::Ref<eng::GameObject> rateBtn;

  static void describe(eng::ClassInfo<Menupage>& c);

  void onFirstFrame() override;
  void onShown() override;

 private:
  bool started_ = false;  // shown again after its first frame
};
