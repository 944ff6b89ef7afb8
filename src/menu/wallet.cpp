/*
 * Reads and changes the coin count in the preference store and writes it to the labels on screen.
 * Neither add nor buy touches a label, so a new count appears only after showBalance runs.
 */
#include "menu/wallet.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/text.h"
#include "state/my_gameprefs.h"

namespace menu::wallet {

int balance() {
  return eng::prefs().getInt(MyGameprefs::Coinns);
}

void add(int amount) {
  if (amount < 0) {
    eng::logWarning("wallet: refused to add " + std::to_string(amount) + " coins");
    return;
  }
  // One statement reads and adds, held at the largest count the store keeps.
  eng::prefs().addInt(MyGameprefs::Coinns, amount);
}

bool buy(const std::string& ownershipKey, int price) {
  const int coins = balance();
  // A price equal to the balance passes: 500 coins at 500 leave 0. A negative price is refused,
  // since subtracting it would add coins.
  if (price < 0 || coins < price) return false;
  const eng::PrefsWrite purchase[] = {{ownershipKey, std::string("true")},
                                      {MyGameprefs::Coinns, coins - price}};
  return eng::prefs().setAll(purchase);
}

void showBalance() {
  const std::string text = std::to_string(balance());
  for (const auto& object : eng::objects(eng::world())) {
    // Inactive labels are skipped, so one shown later keeps its old text until the next call.
    if (object->isDestroying() || !object->activeInHierarchy() || object->name() != kBalanceLabel)
      continue;
    if (auto* label = object->getComponent<eng::ui::Text>()) label->setText(text);
  }
}

}  // namespace menu::wallet
