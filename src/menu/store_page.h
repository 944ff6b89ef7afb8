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

class StorePage : public eng::Behaviour {
 public:
  float val = 500;
  std::vector<eng::Ref<eng::GameObject>> movefrom_obj;
  std::vector<eng::Ref<eng::GameObject>> fromLeft_obj;
  std::vector<eng::Ref<eng::GameObject>> scalefrom_obj;
  std::vector<eng::Ref<eng::GameObject>> fromRight_obj;
  std::vector<eng::Ref<eng::GameObject>> fromDown_obj;
  eng::Ref<eng::ui::Text> CoinsTxt;

  static void describe(eng::ClassInfo<StorePage>& c);

  void onShown();

 private:
  menu::EntranceHome home_;
};
