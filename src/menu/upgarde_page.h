#pragma once
// The dinosaur page: browse the ten dinosaurs, buy a locked one with coins, choose the one to
// play. The menu controller shows the model; this page shows its name and price and switches
// its buttons between the locked look (buy, lock badge) and the owned look (play). Ownership
// is the stored string "dino" + list position ("false" means locked); the choice is the stored
// "SelectedDinoG", which the level scene reads.

#include <array>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"
#include "menu/page_entrance.h"

namespace eng {
class AudioSource;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace eng

class UpgardePage : public eng::Behaviour, public menu::EntranceParts {
 public:
  static constexpr int kDinoCount = 10;

  eng::Ref<eng::ui::Text> DinoPrice_txt;
  eng::Ref<eng::ui::Text> DinoName_txt;
  std::array<int, kDinoCount> Dino_prices{};
  std::array<std::string, kDinoCount> DinoNames;
  eng::Ref<eng::ui::Text> CoinsTxt;
  int DinoCount = 0;  // the dinosaur shown
  // 0 previous, 1 next; 2 buy and 4 lock badge while locked; 3 play while owned.
  std::array<eng::Ref<eng::ui::Button>, 5> ClickButtons;
  // Optional: a mark on the dinosaur already chosen, and the sound of a purchase.
  eng::Ref<eng::GameObject> SelectedMark;
  eng::Ref<eng::AudioSource> BuySound;

  static inline eng::Static<eng::Ref<UpgardePage>> mee;

  static void describe(eng::ClassInfo<UpgardePage>& c);

  void onShown() override;

  void CheckDinoStart();
  void NextDino();
  void PrevDino();
  void checkBuy();
  void charSelect();

  // Dinosaur `position` is locked exactly when its stored key holds "false".
  static bool locked(int position);

 private:
  void showOwnership(bool isLocked);
};
