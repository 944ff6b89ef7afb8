// The wallet's rules for every writer: earnings never wrap round into a debt, spending only
// what the balance covers, and a purchase stored whole.

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/log.h"
#include "engine/settings/current_prefs.h"
#include "menu/wallet.h"

namespace {

constexpr int kMost = std::numeric_limits<std::int32_t>::max();

// Both SetUp and TearDown drop the prefs, so no coins pass from one test to the next. The tests
// write through eng::prefs() straight after setPrefs(nullptr), so they count on a usable store
// being there.
class Wallet : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    eng::setPrefs(nullptr);
  }
  void TearDown() override { eng::setPrefs(nullptr); }
};

TEST_F(Wallet, EarningsAddUpAndStopAtTheLargestCount) {
  struct Case {
    int before, earned, after;
  };
  // The second row would pass the limit by 862 and has to stop at kMost. A debt is paid off by
  // earnings, -40 + 500 = 460, while negative earnings are ignored and leave 700.
  const Case cases[] = {{0, 500, 500},
                        {kMost - 100, 962, kMost},
                        {kMost, 1, kMost},
                        {-40, 500, 460},
                        {700, -300, 700}};
  for (const Case& c : cases) {
    eng::prefs().setInt("coins", c.before);
    menu::wallet::add(c.earned);
    EXPECT_EQ(menu::wallet::balance(), c.after) << c.before << " + " << c.earned;
  }
}

TEST_F(Wallet, APurchaseHappensOnlyWhenTheBalanceCoversIt) {
  struct Case {
    int coins, price;
    bool bought;
    int after;
  };
  // A balance equal to the price is enough. A debt of 5 can't take even a free item, and a price
  // of -50 is refused rather than paying out.
  const Case cases[] = {{1000, 1000, true, 0},    {999, 1000, false, 999}, {0, 1000, false, 0},
                        {5000, 3500, true, 1500}, {-5, 0, false, -5},      {100, -50, false, 100}};
  for (const Case& c : cases) {
    eng::setPrefs(nullptr);
    eng::prefs().setInt("coins", c.coins);
    // Starting from "false" shows that a refused purchase leaves the item unowned.
    eng::prefs().setString("dino3", "false");
    EXPECT_EQ(menu::wallet::buy("dino3", c.price), c.bought) << c.coins << " for " << c.price;
    EXPECT_EQ(menu::wallet::balance(), c.after);
    EXPECT_EQ(eng::prefs().getString("dino3"), c.bought ? "true" : "false");
  }
}

}  // namespace
