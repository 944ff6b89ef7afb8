/*
 * Requests the ads at start-up, keeps each one in a shared pointer until it is shown or replaced,
 * and moves on to the next scene after a fixed wait. The first frame publishes the instance,
 * initialises the service, makes the four requests and counts the launch before starting the timed
 * routine. Full-screen ads arrive later through callbacks that fill the matching slot, so a show
 * operation first checks that its slot holds an ad that can be shown. The banner works
 * differently: its view is created directly and gets its content only when it is shown.
 */
#include "ads/ad_manager.h"

#include "engine/ads/current_service.h"
#include "engine/ads/store_link.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/settings/current_prefs.h"

namespace {

// Load and reward callbacks only log and keep a handle; they may outlive the controller, so
// they reach it through a checked reference.
eng::Ref<AdManager> self(AdManager& manager) {
  return eng::Ref<AdManager>(manager);
}

// The load callback of one ad kind: log the outcome and keep a loaded ad in `slot`.
template <class Ad>
eng::ads::LoadCallback<Ad> keepLoaded(AdManager& manager, std::shared_ptr<Ad> AdManager::*slot,
                                      std::string failedText, std::string loadedText) {
  // The callback owns its texts and holds a checked reference plus a pointer to the member to
  // fill, so one template serves all three full-screen kinds. If the controller is gone when the
  // answer comes, the outcome is still logged but the ad is not kept.
  return [target = self(manager), slot, failedText = std::move(failedText),
          loadedText = std::move(loadedText)](std::shared_ptr<Ad> ad,
                                              std::optional<eng::ads::AdError> error) {
    // A missing ad counts as a failure even when no error came with it; the log then ends in "no
    // ad". The slot stays as it was.
    if (error || !ad) {
      eng::logError(failedText + (error ? error->message() : std::string("no ad")));
      return;
    }
    // The response text is read before the pointer is moved into the slot, after which `ad` would
    // be empty.
    eng::logInfo(loadedText + ad->responseInfo());
    if (AdManager* live = target.get()) live->*slot = std::move(ad);
  };
}

// Drops a held ad of one kind before a new request replaces it.
template <class Ad>
void forget(std::shared_ptr<Ad>& held) {
  // An empty slot is left alone, which is the case on the first request. Otherwise the ad is
  // destroyed explicitly, since reset only gives up this one reference. The slot then stays empty
  // until the new load succeeds, and show calls in between find nothing ready.
  if (!held) return;
  held->destroy();
  held.reset();
}

std::string formatReward(const eng::ads::Reward& reward) {
  return "Rewarded ad rewarded the user. Type: " + reward.type +
         ", amount: " + std::to_string(reward.amount) + ".";
}

}  // namespace

// The strings are the names by which methods and fields are found at run time. "callnextscene"
// must stay equal to the name onFirstFrame passes to startRoutine.
void AdManager::describe(eng::ClassInfo<AdManager>& c) {
  c.name("AdManager")
      .call("callnextscene", &AdManager::callnextscene)
      .call("ShowBannerAd", &AdManager::ShowBannerAd)
      .call("ShowInterstitialAd", &AdManager::ShowInterstitialAd)
      .call("ShowRewardedAd", &AdManager::ShowRewardedAd)
      .call("ShowAppopenAd", &AdManager::ShowAppopenAd)
      .call("ShowMoregames", &AdManager::ShowMoregames)
      .call("RateUS", &AdManager::RateUS)
      .call("DestroyAd", &AdManager::DestroyAd)
      .call("RequestBanner", &AdManager::RequestBanner)
      .call("RequestInterstitial", &AdManager::RequestInterstitial)
      .call("LoadInterstitialAd", &AdManager::LoadInterstitialAd)
      .call("RequestRewarded", &AdManager::RequestRewarded)
      .call("LoadRewardedAd", &AdManager::LoadRewardedAd)
      .call("RequestAppopenAd", &AdManager::RequestAppopenAd)
      .field("PackageName", &AdManager::PackageName)
      .field("rewardnum", &AdManager::rewardnum)
      .field("adUnitId", &AdManager::adUnitId)
      .field("Main_Ad", &AdManager::Main_Ad)
      .field("Reward_ad", &AdManager::Reward_ad)
      .field("Appopen_Ad", &AdManager::Appopen_Ad)
      .field("Banner_Ad", &AdManager::Banner_Ad)
      .field("RateLinkBase", &AdManager::RateLinkBase)
      .field("MoreGamesLink", &AdManager::MoreGamesLink)
      .field("_bannerView", &AdManager::_bannerView)
      .field("_interstitialAd", &AdManager::_interstitialAd)
      .field("_rewardedAd", &AdManager::_rewardedAd)
      .field("_appOpenAd", &AdManager::_appOpenAd)
      .instance("_Instance", &_Instance);
}

void AdManager::onFirstFrame() {
  _Instance = *this;
  eng::ads::service().initialise([] {});
  RequestBanner();
  RequestInterstitial();
  RequestRewarded();
  RequestAppopenAd();
  eng::Prefs& prefs = eng::prefs();
  if (prefs.getInt("sessioncount") == 0) prefs.setInt("sessioncount", 0);
  if (prefs.getInt("Rateclick") == 0) prefs.setInt("Rateclick", 0);
  // The launch is counted before the routine starts, so the routine's check includes the current
  // one: the first launch reads 1 and skips the app-open ad, the second reads 2 and asks for it.
  prefs.addInt("sessioncount", 1);
  startRoutine("callnextscene");
}

// The next scene is requested about five seconds after the start, whether or not an ad was shown.
// The four seconds before the check also give the app-open request time to answer.
eng::Routine AdManager::callnextscene() {
  co_await eng::waitSeconds(4);
  if (eng::prefs().getInt("sessioncount") > 1) ShowAppopenAd();
  co_await eng::waitSeconds(1);
  eng::loadScene(world(), 1);
}

void AdManager::ShowBannerAd() {
  // Normally the view from RequestBanner is still there and keeps its Banner_Ad unit. Only after
  // DestroyAd is a new one made here, and that one uses adUnitId.
  if (!_bannerView) {
    _bannerView = eng::ads::service().createBanner(adUnitId, eng::ads::BannerSize::standard(),
                                                   eng::ads::BannerPosition::Bottom);
  }
  _bannerView->load(eng::ads::AdRequest{});
}

void AdManager::ShowInterstitialAd() {
  if (_interstitialAd && _interstitialAd->canShow()) {
    eng::logInfo("Showing interstitial ad.");
    _interstitialAd->show();
  } else {
    eng::logError("Interstitial ad is not ready yet.");
  }
}

void AdManager::ShowRewardedAd() {
  // Unlike the other two full-screen kinds, a rewarded ad that is not ready is passed over without
  // a log line.
  if (!_rewardedAd || !_rewardedAd->canShow()) return;
  // The reward may come after the controller has been destroyed, so the callback captures a
  // checked reference instead of `this`. The reward is logged either way.
  const eng::Ref<AdManager> manager = self(*this);
  _rewardedAd->show([manager](const eng::ads::Reward& reward) {
    eng::logInfo(formatReward(reward));
    if (AdManager* live = manager.get()) live->OnRewardedEarned();
  });
}

void AdManager::OnRewardedEarned() {
  // The coins of the menu's rewarded button are granted by the button itself.
  if (rewardnum == 1) eng::logError("Add 1000 Coins");
}

void AdManager::ShowAppopenAd() {
  if (_appOpenAd && _appOpenAd->canShow()) {
    eng::logInfo("Showing Appopen ad.");
    _appOpenAd->show();
  } else {
    eng::logError("Appopen ad is not ready yet.");
    // The new request only helps a later call; nothing is shown this time.
    RequestAppopenAd();
  }
}

void AdManager::ShowMoregames() {
  eng::ads::openExternalLink(MoreGamesLink);
}

void AdManager::RateUS() {
  // The two strings are joined with nothing in between, so the base must already end where the
  // package name belongs.
  eng::ads::openExternalLink(RateLinkBase + PackageName);
  // Records that the link was asked for, not that a rating was given.
  eng::prefs().setInt("Rateclick", 1);
}

// Does nothing without a banner, so RequestBanner can call it unconditionally, even the first
// time.
void AdManager::DestroyAd() {
  if (!_bannerView) return;
  eng::logInfo("Destroying banner view.");
  _bannerView->destroy();
  _bannerView.reset();
}

void AdManager::RequestBanner() {
  eng::logInfo("Creating banner view");
  // The old view goes first, so two banners never share the bottom position. The new view is only
  // created here; ShowBannerAd sends the load request.
  DestroyAd();
  _bannerView = eng::ads::service().createBanner(Banner_Ad, eng::ads::BannerSize::standard(),
                                                 eng::ads::BannerPosition::Bottom);
}

void AdManager::RequestInterstitial() {
  eng::logInfo("Creating interstitial view");
  loadInterstitial(Main_Ad);
}

// Fills the same slot as RequestInterstitial but with the shared adUnitId instead of Main_Ad. The
// rewarded pair below is split in the same way.
void AdManager::LoadInterstitialAd() {
  loadInterstitial(adUnitId);
}

void AdManager::loadInterstitial(const std::string& unitId) {
  forget(_interstitialAd);
  eng::logInfo("Loading the interstitial ad.");
  eng::ads::service().loadInterstitial(
      unitId, eng::ads::AdRequest{},
      keepLoaded(*this, &AdManager::_interstitialAd,
                 "interstitial ad failed to load an ad with error : ",
                 "Interstitial ad loaded with response : "));
}

void AdManager::RequestRewarded() {
  loadRewarded(Reward_ad);
}
void AdManager::LoadRewardedAd() {
  loadRewarded(adUnitId);
}

void AdManager::loadRewarded(const std::string& unitId) {
  forget(_rewardedAd);
  eng::logInfo("Loading the rewarded ad.");
  eng::ads::service().loadRewarded(
      unitId, eng::ads::AdRequest{},
      keepLoaded(*this, &AdManager::_rewardedAd, "Rewarded ad failed to load an ad with error : ",
                 "Rewarded ad loaded with response : "));
}

// There is a single unit for this kind, so the request needs no shared loader with an id
// parameter.
void AdManager::RequestAppopenAd() {
  forget(_appOpenAd);
  eng::logInfo("Loading the Appopen ad.");
  eng::ads::service().loadAppOpen(
      Appopen_Ad, eng::ads::AdRequest{},
      keepLoaded(*this, &AdManager::_appOpenAd, "Appopen ad failed to load an ad with error : ",
                 "Appopen ad loaded with response : "));
}
