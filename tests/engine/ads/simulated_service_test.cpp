/*
 * Drives a simulated ad provider on a clock that moves only when a test calls `pump()` with a new
 * time, so latencies and display times are checked without real waiting. Requests are handed to a
 * worker, but their callbacks run inside `pump()` on the calling thread once they are due. A
 * loaded ad is a handle that can be shown once, and showing it occupies the service's single
 * full-screen slot until the time runs out, it is closed or the ad is destroyed. Banners are kept
 * separately and stay until destroyed. The last tests cover mode parsing and the replaceable
 * current service.
 */
#include "engine/ads/simulated_service.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/current_service.h"
#include "engine/core/log.h"

namespace eng::ads {
namespace {

// What a load callback saw, whatever the kind of ad.
struct Delivery {
  // Tells "no answer yet" apart from "answered without an ad", which `hasAd` alone could not.
  bool called = false;
  bool hasAd = false;
  std::string error;
  std::string responseInfo;
  // The default value stands for no thread, so it cannot equal a running thread's id by accident.
  std::thread::id thread;
};

// The callback keeps a reference, so `delivery` must outlive the request. A missing error is
// recorded as an empty string, and `ad` is checked before its response info is read.
template <class Ad>
LoadCallback<Ad> recordInto(Delivery& delivery) {
  return [&delivery](std::shared_ptr<Ad> ad, std::optional<AdError> error) {
    delivery.called = true;
    delivery.hasAd = ad != nullptr;
    delivery.error = error ? error->message() : "";
    delivery.responseInfo = ad ? ad->responseInfo() : "";
    delivery.thread = std::this_thread::get_id();
  };
}

using Loader = std::function<void(Service&, Delivery&)>;

// Hides the ad type behind one signature, so the same test body can run over all the kinds.
struct KindCase {
  const char* name;
  Loader load;
};

// Built once and returned by reference. Other tests rely on its layout: index 0 is the
// interstitial, and `i % 3` needs exactly three entries.
const std::vector<KindCase>& allKinds() {
  static const std::vector<KindCase> kinds = {
      {"interstitial",
       [](Service& s, Delivery& d) {
         s.loadInterstitial("main", {}, recordInto<InterstitialAd>(d));
       }},
      {"rewarded",
       [](Service& s, Delivery& d) { s.loadRewarded("reward", {}, recordInto<RewardedAd>(d)); }},
      {"app-open",
       [](Service& s, Delivery& d) { s.loadAppOpen("open", {}, recordInto<AppOpenAd>(d)); }},
  };
  return kinds;
}

class SimulatedServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogEcho(false);
    // `logContains` searches what has been logged so far, so lines left by an earlier test could
    // satisfy a check in this one.
    clearLog();
  }
};

struct ModeCase {
  AdMode mode;
  // The two times bracket the latency on the service's clock: no callback at `notYetAt`, the
  // answer at `deliveredAt`.
  double notYetAt;
  double deliveredAt;
  bool filled;
  const char* error;
};

// Each mode, each kind: nothing before the latency has passed on the main thread's clock,
// then the answer, on the thread that pumps.
TEST_F(SimulatedServiceTest, LoadsArriveOnThePumpingThreadAfterTheLatency) {
  // A refusal takes as long as a fill: "No fill" also arrives at 1.0 and not at once. The slow
  // mode is still silent at 4.0 and answers at 6.0.
  const std::vector<ModeCase> modes = {
      {AdMode::Fill, 0.99, 1.0, true, ""},
      {AdMode::NoFill, 0.99, 1.0, false, "No fill"},
      {AdMode::Slow, 4.0, 6.0, true, ""},
  };
  for (const ModeCase& m : modes) {
    for (const KindCase& kind : allKinds()) {
      SCOPED_TRACE(std::string(adModeName(m.mode)) + " " + kind.name);
      // A new service for each combination starts its clock afresh, so the times in the table hold
      // each time.
      const std::unique_ptr<Service> service = makeSimulatedAdService(m.mode);
      Delivery delivery;
      kind.load(*service, delivery);
      service->pump(0.0);
      service->pump(m.notYetAt);
      EXPECT_FALSE(delivery.called);
      service->pump(m.deliveredAt);
      // Asserted, because the remaining fields mean nothing if the callback has not run.
      ASSERT_TRUE(delivery.called);
      EXPECT_EQ(delivery.thread, std::this_thread::get_id());
      EXPECT_EQ(delivery.hasAd, m.filled);
      EXPECT_EQ(delivery.error, m.error);
      EXPECT_EQ(delivery.responseInfo.empty(), !m.filled);
    }
  }
}

TEST_F(SimulatedServiceTest, LatencyCountsFromTheClockOfTheRequest) {
  const std::unique_ptr<Service> service = makeSimulatedAdService(AdMode::Fill);
  // Moves the clock to 2.0 before the request, which is then due at 2.0 + 1.0 = 3.0. A latency
  // counted from zero would already have delivered at 2.9.
  service->pump(2.0);
  Delivery delivery;
  allKinds()[0].load(*service, delivery);
  service->pump(2.9);
  EXPECT_FALSE(delivery.called);
  service->pump(3.0);
  EXPECT_TRUE(delivery.called);
}

// The worker may not have touched a request yet when pump() is called straight after it.
TEST_F(SimulatedServiceTest, PumpWaitsForTheWorkerToCatchUp) {
  const std::unique_ptr<Service> service = makeSimulatedAdService(AdMode::Fill);
  // Sized up front and never grown, because each callback holds a reference to its element.
  std::vector<Delivery> deliveries(300);
  for (std::size_t i = 0; i < deliveries.size(); ++i) {
    allKinds()[i % 3].load(*service, deliveries[i]);
  }
  // All 300 requests were made at clock 0 and are due at 1.0, so this single call has to deliver
  // every one, even those the worker has yet to process.
  service->pump(1.0);
  for (const Delivery& delivery : deliveries) EXPECT_TRUE(delivery.called);
}

TEST_F(SimulatedServiceTest, CallbacksComeInRequestOrder) {
  SimulatedAdService service(simulatedSettings(AdMode::Fill));
  std::vector<std::string> order;
  // The generic lambda accepts each kind of ad pointer. `name` is copied into it because the
  // parameter is gone by the time the callback runs.
  auto note = [&order](std::string name) {
    return [&order, name](auto ad, const std::optional<AdError>&) {
      order.push_back(ad ? name : name + " failed");
    };
  };
  const std::shared_ptr<BannerView> banner =
      service.createBanner("banner", BannerSize::standard(), BannerPosition::Bottom);
  banner->load({}, [&order](const std::optional<AdError>&) { order.push_back("banner"); });
  service.initialise([&order] { order.push_back("initialised"); });
  service.loadInterstitial("main", {}, note("interstitial"));
  service.loadRewarded("reward", {}, note("rewarded"));
  // Requests after this are due at 1.5 and the earlier loads at 1.0, so the jump to 5.0 delivers
  // both groups in one call and must still keep them in order.
  service.pump(0.5);
  service.loadAppOpen("open", {}, note("app-open 1.5"));
  service.loadInterstitial("main", {}, note("interstitial 1.5"));
  service.pump(5.0);
  // "initialised" comes ahead of the banner, although the banner load was requested first; the
  // loads keep their request order among themselves.
  EXPECT_EQ(order, (std::vector<std::string>{"initialised", "banner", "interstitial", "rewarded",
                                             "app-open 1.5", "interstitial 1.5"}));
}

TEST_F(SimulatedServiceTest, SameSeedGivesTheSameFills) {
  // Each call uses a service of its own, so the pattern depends on the seed alone. Callbacks come
  // in request order, which makes position i of the string the result of request i.
  auto fills = [](std::uint64_t seed) {
    SimulatedAdSettings settings;
    settings.fillProbability = 0.5;
    settings.seed = seed;
    SimulatedAdService service(settings);
    std::string pattern;
    for (int i = 0; i < 40; ++i) {
      service.loadInterstitial("main", {}, [&pattern](auto ad, const std::optional<AdError>&) {
        pattern += ad ? 'F' : '-';
      });
    }
    service.pump(1.0);
    return pattern;
  };
  const std::string first = fills(7);
  EXPECT_EQ(first.size(), 40u);
  EXPECT_EQ(fills(7), first);
  // With a fill chance of one half both outcomes must occur; a generator stuck on one answer would
  // otherwise pass the repeat check.
  EXPECT_NE(first.find('F'), std::string::npos);
  EXPECT_NE(first.find('-'), std::string::npos);
  EXPECT_NE(fills(8), first);
}

// Loads one ad and advances the caller's `now` with the service's clock, so later times can be
// written relative to it. The load must be due within one second: the callback writes to a local
// variable and has to run before this returns. Without a fill the result is null. `Ad` is deduced
// from the member function passed in.
template <class Ad>
std::shared_ptr<Ad> loadedAd(Service& service, double& now,
                             void (Service::*load)(std::string_view, const AdRequest&,
                                                   LoadCallback<Ad>)) {
  std::shared_ptr<Ad> loaded;
  (service.*load)("unit", {}, [&loaded](std::shared_ptr<Ad> ad, const std::optional<AdError>&) {
    loaded = std::move(ad);
  });
  now += 1.0;
  service.pump(now);
  return loaded;
}

TEST_F(SimulatedServiceTest, AnAdShowsOnceThenLeavesTheScreen) {
  SimulatedAdService service(simulatedSettings(AdMode::Fill));
  double now = 0;
  const std::shared_ptr<AppOpenAd> ad = loadedAd(service, now, &Service::loadAppOpen);
  ASSERT_TRUE(ad);
  EXPECT_TRUE(ad->canShow());
  EXPECT_FALSE(service.fullScreen());

  ad->show();
  EXPECT_FALSE(ad->canShow());
  EXPECT_TRUE(logContains("ads: showing app-open ad"));
  ASSERT_TRUE(service.fullScreen());
  EXPECT_EQ(service.fullScreen()->kind, AdKind::AppOpen);
  EXPECT_EQ(service.fullScreen()->since, now);
  // With `now` at 1.0 the ad can be closed from 3.0, and the pumps below show it leaving by itself
  // at 4.0, three seconds after it appeared.
  EXPECT_EQ(service.fullScreen()->closableAt, now + 2.0);

  // Drops the line from the first `show()`, which would otherwise match the check that the second
  // one displays nothing.
  clearLog();
  ad->show();
  EXPECT_FALSE(logContains("ads: showing"));
  EXPECT_TRUE(logContains("already shown"));

  service.pump(now + 2.9);
  EXPECT_TRUE(service.fullScreen());
  service.pump(now + 3.0);
  EXPECT_FALSE(service.fullScreen());
  // Leaving the screen does not make the ad usable again; another display needs another load.
  EXPECT_FALSE(ad->canShow());
}

TEST_F(SimulatedServiceTest, CloseButtonWorksOnlyAfterItsDelay) {
  SimulatedAdSettings settings = simulatedSettings(AdMode::Fill);
  settings.showDuration = 0;  // stays until closed, as in a window
  SimulatedAdService service(settings);
  double now = 0;
  const std::shared_ptr<InterstitialAd> ad = loadedAd(service, now, &Service::loadInterstitial);
  ad->show();
  // The button works from two seconds after showing, so at 1.9 the close is refused and the ad
  // stays up.
  service.pump(now + 1.9);
  EXPECT_FALSE(service.closeFullScreen());
  service.pump(now + 100.0);
  // Even 100 seconds later the ad is still there, since a duration of 0 means it never leaves by
  // itself.
  EXPECT_TRUE(service.fullScreen());
  EXPECT_TRUE(service.closeFullScreen());
  EXPECT_FALSE(service.fullScreen());
}

TEST_F(SimulatedServiceTest, RewardArrivesThroughThePumpWhenTheAdEnds) {
  SimulatedAdService service(simulatedSettings(AdMode::Fill));
  double now = 0;
  const std::shared_ptr<RewardedAd> ad = loadedAd(service, now, &Service::loadRewarded);
  ASSERT_TRUE(ad);
  std::vector<Reward> rewards;
  std::thread::id rewardThread;
  ad->show([&](const Reward& reward) {
    rewards.push_back(reward);
    rewardThread = std::this_thread::get_id();
  });
  EXPECT_TRUE(logContains("ads: showing rewarded ad"));
  // The ad lasts three seconds, so one second in there is no reward yet; it comes with the pump
  // that ends the display.
  service.pump(now + 1.0);
  EXPECT_TRUE(rewards.empty());
  service.pump(now + 3.0);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].type, "coins");
  EXPECT_EQ(rewards[0].amount, 1);
  EXPECT_EQ(rewardThread, std::this_thread::get_id());
  // A later pump must not pay the same reward again.
  service.pump(now + 10.0);
  EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(SimulatedServiceTest, DestroyedAdCannotShowAndLeavesWithoutReward) {
  SimulatedAdService service(simulatedSettings(AdMode::Fill));
  double now = 0;
  const std::shared_ptr<RewardedAd> onScreen = loadedAd(service, now, &Service::loadRewarded);
  const std::shared_ptr<InterstitialAd> unused = loadedAd(service, now, &Service::loadInterstitial);
  unused->destroy();
  EXPECT_FALSE(unused->canShow());

  int rewards = 0;
  onScreen->show([&rewards](const Reward&) { ++rewards; });
  onScreen->destroy();
  // Destroying the ad frees the screen at once, without a pump. The pump to ten seconds then
  // passes the moment when the reward would have been due.
  EXPECT_FALSE(service.fullScreen());
  service.pump(now + 10.0);
  EXPECT_EQ(rewards, 0);
}

TEST_F(SimulatedServiceTest, SecondAdWaitsWhileOneIsOnScreen) {
  SimulatedAdService service(simulatedSettings(AdMode::Fill));
  double now = 0;
  const std::shared_ptr<InterstitialAd> first = loadedAd(service, now, &Service::loadInterstitial);
  const std::shared_ptr<AppOpenAd> second = loadedAd(service, now, &Service::loadAppOpen);
  first->show();
  second->show();
  EXPECT_EQ(service.fullScreen()->kind, AdKind::Interstitial);
  // A refused `show()` does not use the ad up, so it can still be shown once the screen is free.
  EXPECT_TRUE(second->canShow());
  EXPECT_TRUE(logContains("while the interstitial ad is on screen"));
}

TEST_F(SimulatedServiceTest, BannerShowsOnceLoadedUntilDestroyed) {
  SimulatedAdService service(simulatedSettings(AdMode::Fill));
  const std::shared_ptr<BannerView> banner =
      service.createBanner("banner", BannerSize::standard(), BannerPosition::Bottom);
  EXPECT_TRUE(service.banners().empty());
  banner->load({});
  // Halfway through the latency the strip is still absent; it appears at 1.0, when the load is
  // answered.
  service.pump(0.5);
  EXPECT_TRUE(service.banners().empty());
  service.pump(1.0);
  ASSERT_EQ(service.banners().size(), 1u);
  EXPECT_EQ(service.banners()[0].position, BannerPosition::Bottom);
  EXPECT_EQ(service.banners()[0].size, BannerSize::standard());
  EXPECT_TRUE(banner->isLoaded());

  banner->load({});  // reloading keeps the strip up
  service.pump(2.0);
  // Still one entry: a reload renews the existing strip and does not add another.
  EXPECT_EQ(service.banners().size(), 1u);

  banner->destroy();
  EXPECT_TRUE(service.banners().empty());
  EXPECT_FALSE(banner->isLoaded());
}

TEST_F(SimulatedServiceTest, UnfilledBannerStaysHidden) {
  SimulatedAdService service(simulatedSettings(AdMode::NoFill));
  const std::shared_ptr<BannerView> banner =
      service.createBanner("banner", BannerSize::standard(), BannerPosition::Bottom);
  // Starts empty and becomes "none" if the callback reports no error, so a callback that never ran
  // can be told from a successful load.
  std::string error;
  banner->load({}, [&error](std::optional<AdError> e) { error = e ? e->message() : "none"; });
  service.pump(1.0);
  EXPECT_EQ(error, "No fill");
  EXPECT_TRUE(service.banners().empty());
}

TEST_F(SimulatedServiceTest, AdsOutlivingTheServiceOnlyLog) {
  std::shared_ptr<InterstitialAd> ad;
  std::shared_ptr<BannerView> banner;
  {
    SimulatedAdService service(simulatedSettings(AdMode::Fill));
    double now = 0;
    ad = loadedAd(service, now, &Service::loadInterstitial);
    banner = service.createBanner("banner", BannerSize::standard(), BannerPosition::Top);
    // Still pending when the scope ends, so the service's destruction must drop the request
    // without calling back.
    service.loadRewarded("pending", {}, [](auto, auto) { FAIL() << "delivered after the end"; });
  }
  // The handles outlive their service here; each call has to notice that it is gone instead of
  // reaching into it.
  ad->show();
  banner->load({});
  banner->destroy();
  EXPECT_TRUE(logContains("service of this interstitial ad is gone"));
}

TEST(AdMode, ParsesTheCommandLineWords) {
  EXPECT_EQ(parseAdMode("fill"), AdMode::Fill);
  EXPECT_EQ(parseAdMode("nofill"), AdMode::NoFill);
  EXPECT_EQ(parseAdMode("slow"), AdMode::Slow);
  // Only the exact lower-case words count: other capitals, a hyphen, a trailing space or an empty
  // string yield no mode.
  for (const char* bad : {"", "Fill", "no-fill", "fast", "fill "}) {
    EXPECT_FALSE(parseAdMode(bad)) << bad;
  }
  // The modes are just settings: refusing is a fill probability of zero, and slow is a latency of
  // six seconds, the time used in the mode table above.
  EXPECT_EQ(simulatedSettings(AdMode::NoFill).fillProbability, 0.0);
  EXPECT_EQ(simulatedSettings(AdMode::Slow).loadLatency, 6.0);
}

TEST(CurrentAdService, DefaultsToTheSimulatedProviderAndCanBeReplaced) {
  // Clears whatever service is current, so the next `service()` falls back to the simulated
  // provider, whose clock starts at zero; the load is then due at 1.0.
  setService(nullptr);
  Delivery delivery;
  service().loadInterstitial("main", {}, recordInto<InterstitialAd>(delivery));
  service().pump(1.0);
  EXPECT_TRUE(delivery.hasAd);

  setService(makeSimulatedAdService(AdMode::NoFill));
  Delivery refused;
  service().loadInterstitial("main", {}, recordInto<InterstitialAd>(refused));
  service().pump(1.0);
  EXPECT_EQ(refused.error, "No fill");
  // The current service is shared by the whole process, so the refusing one must not stay behind
  // for other tests.
  setService(nullptr);
}

}  // namespace
}  // namespace eng::ads
