#pragma once
// The store page: shows the balance and animates its panels in each time it is shown.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "menu/page_entrance.h"

namespace eng::ui {
class Text;
}

class StorePage : public eng::Behaviour, public menu::EntranceParts {
 public:
  eng::Ref<eng::ui::Text> CoinsTxt;

  static void describe(eng::ClassInfo<StorePage>& c);

  void onShown() override;
};
