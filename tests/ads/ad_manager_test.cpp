/*
 * Drives the ad controller through interstitial, rewarded, banner, rating and start-up paths
 * against a simulated service that fills requests. Results are read from log lines, stored
 * preferences and the controller's own fields, so each test starts with a fresh log, store and
 * world.
 */
#include <gtest/gtest.h>

#include "ads/ad_manager.h"
#include "ads/dummyadscall.h"
#include "engine/ads/ads_system.h"
#include "engine/ads/current_service.h"
#include "engine/ads/simulated_service.h"
#include "engine/ads/store_link.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/settings/current_prefs.h"

namespace {

// A start-up scene with the ad controller, driven past its loads.
class AdPlacements : public ::testing::Test {
 protected:
  // The store, ad service and scenes must be in place before the controller is added. The 90
  // frames make 1.5 s, enough for the first loads but short of the scene change at 5 s.
  void SetUp() override {
    eng::setLogEcho(false);
    eng::clearLog();
    eng::setPrefs(eng::Prefs::inMemory());
    eng::ads::setService(eng::ads::makeSimulatedAdService(eng::ads::AdMode::Fill));
    eng::ads::setHeadlessLinks(true);
    eng::SceneRegistry scenes;
    scenes.add("Startup", [](eng::World&) {});
    scenes.add("Menu", [](eng::World&) {});
    world = eng::makeWorld(scenes);
    eng::addSystem(*world, std::make_unique<eng::ads::AdsSystem>());
    eng::loadSceneNow(*world, "Startup");
    manager = &eng::createObject(*world, "AdManager").addComponent<AdManager>();
    manager->PackageName = "com.example.game";
    manager->RateLinkBase = "https://store.example/details?id=";
    for (int i = 0; i < 90; ++i) eng::frame(*world, 1.0f / 60);  // loads answer after 1 s
  }
  // Matches whole lines only, so a line with extra text does not count.
  int count(const std::string& text) const {
    int n = 0;
    for (const eng::LogLine& line : eng::logLines()) n += line.text == text;
    return n;
  }
  eng::WorldHandle world;
  AdManager* manager = nullptr;
};

// No frame runs between the two calls, so no replacement ad can arrive before the second.
TEST_F(AdPlacements, TheSecondInterstitialPlacementFindsNothingShowable) {
  ASSERT_TRUE(manager->_interstitialAd);
  manager->ShowInterstitialAd();
  manager->ShowInterstitialAd();
  EXPECT_EQ(count("Showing interstitial ad."), 1);
  EXPECT_EQ(count("Interstitial ad is not ready yet."), 1);
}

// `rewardnum` is set by the call itself, while the reward needs the 4 s of frames. The coin
// message is only logged: the stored balance must equal the one read beforehand.
TEST_F(AdPlacements, RewardsAreLoggedAndGrantNothing) {
  eng::GameObject& control = eng::createObject(*world, "control");
  Dummyadscall& dummy = control.addComponent<Dummyadscall>();
  const int coins = eng::prefs().getInt("coins");
  dummy.dummyrewardad();
  EXPECT_EQ(manager->rewardnum, 1);
  for (int i = 0; i < 240; ++i) eng::frame(*world, 1.0f / 60);  // the ad closes, the reward arrives
  EXPECT_TRUE(eng::logContains("Rewarded ad rewarded the user. Type: coins, amount: 1."));
  EXPECT_EQ(count("Add 1000 Coins"), 1);
  EXPECT_EQ(eng::prefs().getInt("coins"), coins);
}

// The log is cleared after the reset so that only lines from the show call could fail the check.
TEST_F(AdPlacements, RewardedAdMissingDoesNothing) {
  manager->_rewardedAd.reset();
  eng::clearLog();
  manager->ShowRewardedAd();
  EXPECT_TRUE(eng::logLines().empty());
}

TEST_F(AdPlacements, RateOpensTheStorePageAndRemembersIt) {
  manager->RateUS();
  EXPECT_EQ(eng::prefs().getInt("Rateclick"), 1);
  EXPECT_TRUE(eng::logContains("https://store.example/details?id=com.example.game"));
}

// After the destroy, the first show makes a new view and the second must keep that same one.
TEST_F(AdPlacements, BannerIsCreatedOnceAndReloaded) {
  manager->DestroyAd();
  EXPECT_EQ(count("Destroying banner view."), 1);
  manager->ShowBannerAd();
  const auto banner = manager->_bannerView;
  manager->ShowBannerAd();
  EXPECT_EQ(manager->_bannerView, banner);
}

// SetUp's 1.5 s plus 4 s here gives 5.5 s, just past the five-second wait. "Menu" was registered
// second, hence build index 1.
TEST_F(AdPlacements, TheStartUpSequenceLoadsBuildIndexOneAfterFiveSeconds) {
  // The controller was added mid-frame above; its routine started on its first frame.
  for (int i = 0; i < 60 * 4; ++i) eng::frame(*world, 1.0f / 60);
  EXPECT_EQ(eng::activeSceneName(*world), "Menu");
  EXPECT_EQ(eng::prefs().getInt("sessioncount"), 1);
}

}  // namespace
