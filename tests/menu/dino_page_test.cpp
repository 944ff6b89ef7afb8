// The dinosaur page: browsing, buying with the wallet's rules, choosing, and what survives a
// restart of the game.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/settings/current_prefs.h"
#include "engine/settings/prefs.h"
#include "engine/ui/text.h"
#include "menu/menu_fixture.h"
#include "menu/menu_script.h"
#include "menu/upgarde_page.h"

namespace {

using Strings = std::vector<std::string>;

// These tests drive the dinosaur page through its buttons and compare what it shows with what
// lands in the stored settings. Each one fills the settings, opens the menu, lets it settle and
// presses on to the page; the settings go first so that the menu starts from them. Purchases move
// coins and the "dino" ownership keys, and choosing writes "SelectedDinoG". Where a button is
// hidden or disabled, the page's method is called directly to show that it keeps the rule by
// itself.
class DinoPage : public MenuFixture {
 protected:
  void openDinoPage(int coins) {
    eng::prefs().setInt("coins", coins);
    eng::prefs().setInt("UnLckdLevelsH", 1);  // not a fresh install: the wallet is kept
    openMenu();
    runSeconds(kSettle);
    press("MenuPlay");
  }
  void showDino(int index) {
    // Steps forward from the card on show, so the index is the dinosaur's own number only when the
    // first card is up.
    for (int i = 0; i < index; ++i) press("NextDino");
  }
  // Every balance label that is on screen.
  Strings balances() const {
    Strings shownBalances;
    for (const auto& candidate : eng::objects(*world_)) {
      // More than one page can carry a label of this name; hidden ones are skipped, so the result
      // also tells how many are on screen.
      if (candidate->name() == "coinns" && candidate->activeInHierarchy()) {
        shownBalances.push_back(candidate->getComponent<eng::ui::Text>()->text());
      }
    }
    return shownBalances;
  }
  std::vector<eng::PrefsEntry> stored() { return eng::prefs().all(); }
};

// Entries are compared position by position, so both lists must come in the same key order.
bool sameStore(const std::vector<eng::PrefsEntry>& a, const std::vector<eng::PrefsEntry>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].key != b[i].key || a[i].intValue != b[i].intValue ||
        a[i].stringValue != b[i].stringValue)
      return false;
  }
  return true;
}

TEST_F(DinoPage, AFreshInstallOwnsTheFirstDinosaurOnly) {
  openMenu();
  runSeconds(kSettle);
  press("MenuPlay");
  EXPECT_EQ(text("DinoName_txt"), "T-Rex");
  EXPECT_TRUE(shown("DinoPlay"));
  EXPECT_FALSE(shown("DinoBuy"));
  EXPECT_FALSE(shown("LockBadge"));
  EXPECT_FALSE(interactable("PrevDino"));
  EXPECT_TRUE(shown("DinoStand0"));
  press("NextDino");
  EXPECT_EQ(text("DinoName_txt"), "Raptor");
  EXPECT_EQ(text("DinoPrice_txt"), "1000");
  EXPECT_TRUE(shown("DinoBuy"));
  EXPECT_TRUE(shown("LockBadge"));
  EXPECT_FALSE(shown("DinoPlay"));
  EXPECT_TRUE(shown("DinoStand1"));
  EXPECT_FALSE(shown("DinoStand0"));
  // One press was made above, so eight more reach dinosaur 9, the last one.
  showDino(8);
  EXPECT_FALSE(interactable("NextDino"));
  // The button is disabled here, so the method is called directly; the count must stay at 9.
  UpgardePage::mee->NextDino();
  EXPECT_EQ(UpgardePage::mee->DinoCount, 9);
}

TEST_F(DinoPage, APurchaseTheWalletCoversTakesThePriceAndUnlocks) {
  // Exactly the price of dinosaur 1: a wallet that just covers it is enough and ends at 0.
  openDinoPage(1000);
  showDino(1);
  press("DinoBuy");
  EXPECT_EQ(eng::prefs().getInt("coins"), 0);
  EXPECT_EQ(eng::prefs().getString("dino1"), "true");
  EXPECT_TRUE(shown("DinoPlay"));
  EXPECT_FALSE(shown("DinoBuy"));
  EXPECT_FALSE(shown("NoCashPop"));
  EXPECT_EQ(balances(), Strings{"0"});
  // Buying what is owned costs nothing.
  eng::prefs().setInt("coins", 5000);
  // The buy button is gone once the dinosaur is owned, so the purchase is called directly.
  UpgardePage::mee->checkBuy();
  EXPECT_EQ(eng::prefs().getInt("coins"), 5000);
}

TEST_F(DinoPage, APurchaseTheWalletCannotPayChangesNothingAndSaysSo) {
  // The first case is one coin short of the 1000 that dinosaur 1 costs, the second an empty
  // wallet, and the third a dearer dinosaur.
  const std::pair<int, int> cases[] = {{999, 1}, {0, 1}, {4999, 4}};
  for (const auto& [coins, index] : cases) {
    eng::setPrefs(nullptr);
    openDinoPage(coins);
    showDino(index);
    // Taken after the browsing, so a difference can only come from the purchase itself.
    const std::vector<eng::PrefsEntry> before = stored();
    press("DinoBuy");
    EXPECT_TRUE(sameStore(before, stored())) << coins << " coins";
    EXPECT_EQ(shownPages(), (Strings{"DinoPage", "NoCashPop"}));
    EXPECT_TRUE(shown("DinoBuy"));
    press("CloseNoCash");
    EXPECT_EQ(shownPages(), Strings{"DinoPage"});
  }
}

TEST_F(DinoPage, ChoosingStoresTheDinosaurShownButNeverALockedOne) {
  openDinoPage(5000);
  showDino(3);
  UpgardePage::mee->charSelect();  // locked: not chosen
  // The key must be missing altogether, since a stored 0 would already stand for the first
  // dinosaur.
  EXPECT_FALSE(eng::prefs().hasKey("SelectedDinoG"));
  press("DinoBuy");
  press("DinoPlay");
  EXPECT_EQ(eng::prefs().getInt("SelectedDinoG"), 3);
  EXPECT_EQ(shownPages(), Strings{"LevelPage"});
}

TEST_F(DinoPage, TheVideoButtonAddsItsCoinsEvenWithoutAnAd) {
  openDinoPage(100);
  showDino(1);
  // 100 coins cannot pay the 1000, which opens the popup that holds the video button; the video
  // adds 500.
  press("DinoBuy");
  press("watchvideo");
  EXPECT_EQ(eng::prefs().getInt("coins"), 600);
  EXPECT_EQ(balances(), Strings{"600"});
  press("CloseNoCash");
  press("Back_btn");
  EXPECT_EQ(balances(), Strings{"600"});  // the main page shows it too
}

TEST_F(DinoPage, OwnershipAndTheChoiceSurviveARestart) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("stomp-menu-" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(file);
  eng::setPrefs(eng::Prefs::open(file));
  openDinoPage(2500);
  showDino(2);
  press("DinoBuy");
  press("DinoPlay");
  // The world goes before the settings it uses, and both go before the file is opened again, so
  // the second run knows only what was stored.
  world_.reset();
  eng::setPrefs(nullptr);  // the first run ends and lets go of the file

  eng::setPrefs(eng::Prefs::open(file));  // a new run of the game
  openMenu();
  EXPECT_TRUE(shown("Dino_Triceratops"));  // the main page shows the chosen dinosaur
  runSeconds(kSettle);
  press("MenuPlay");
  // The page starts at the first card even though dinosaur 2 is chosen, so two presses are needed
  // again.
  showDino(2);
  EXPECT_TRUE(shown("DinoPlay"));
  // Dinosaur 2 cost 2000 of the 2500 coins.
  EXPECT_EQ(eng::prefs().getInt("coins"), 500);
  EXPECT_EQ(eng::prefs().getInt("SelectedDinoG"), 2);
  EXPECT_EQ(eng::prefs().getString("dino3"), "false");
  world_.reset();
  eng::setPrefs(nullptr);
  std::filesystem::remove(file);
  // SQLite may leave these two side files next to the database, so they are removed as well.
  std::filesystem::remove(file.string() + "-wal");
  std::filesystem::remove(file.string() + "-shm");
}

}  // namespace
