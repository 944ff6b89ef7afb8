/*
 * Gives the game three kinds of full-screen ad built on one template, plus a banner view. Each
 * kind's show() goes through present(), while destroy() and the destructor both end in
 * takeOffScreen(), so a full-screen ad that goes away also leaves the stage. The flags shown_ and
 * destroyed_ together decide canShow(). The stage knows a full-screen ad only by its address.
 */
#pragma once
// The ads the simulated provider hands out. They put themselves on screen through the stage
// they came from, held weakly: once the service is gone they only log.

#include <memory>
#include <string>

#include "engine/ads/ad_handles.h"
#include "engine/ads/simulated_stage.h"

namespace eng::ads {

// What interstitial, rewarded and app-open ads share; `Interface` adds the kind's show().
template <class Interface>
class SimulatedFullScreenAd : public Interface {
 public:
  SimulatedFullScreenAd(AdKind kind, std::string responseInfo, std::weak_ptr<SimulatedStage> stage)
      : kind_(kind), responseInfo_(std::move(responseInfo)), stage_(std::move(stage)) {}
  // Without this the stage would go on showing an ad whose owner pointer no longer refers to a
  // live object.
  ~SimulatedFullScreenAd() override { takeOffScreen(); }

  bool canShow() const override { return !shown_ && !destroyed_; }
  void destroy() override {
    destroyed_ = true;
    takeOffScreen();
  }
  std::string responseInfo() const override { return responseInfo_; }

 protected:
  // Defined out of line, so another `Interface` kind needs its own explicit instantiation beside
  // the three declared below, or it will not link.
  void present(RewardCallback&& reward);

 private:
  void takeOffScreen() {
    // The stage compares owners by address, so this has to be the same base-class pointer the ad
    // was put on screen with. An owner that is not showing is ignored, which lets the destructor
    // repeat what destroy() already did.
    if (const std::shared_ptr<SimulatedStage> stage = stage_.lock()) stage->dropFullScreen(this);
  }

  AdKind kind_;
  std::string responseInfo_;
  std::weak_ptr<SimulatedStage> stage_;
  bool shown_ = false;
  bool destroyed_ = false;
};

// present() is defined once, in simulated_ads.cpp, for the three kinds of full-screen ad.
extern template class SimulatedFullScreenAd<InterstitialAd>;
extern template class SimulatedFullScreenAd<AppOpenAd>;
extern template class SimulatedFullScreenAd<RewardedAd>;

class SimulatedInterstitial final : public SimulatedFullScreenAd<InterstitialAd> {
 public:
  SimulatedInterstitial(std::string responseInfo, std::weak_ptr<SimulatedStage> stage)
      : SimulatedFullScreenAd(AdKind::Interstitial, std::move(responseInfo), std::move(stage)) {}
  // An empty callback means no reward: the stage's endFullScreen() posts a payout only when one is
  // set.
  void show() override { present({}); }
};

class SimulatedAppOpen final : public SimulatedFullScreenAd<AppOpenAd> {
 public:
  SimulatedAppOpen(std::string responseInfo, std::weak_ptr<SimulatedStage> stage)
      : SimulatedFullScreenAd(AdKind::AppOpen, std::move(responseInfo), std::move(stage)) {}
  void show() override { present({}); }
};

class SimulatedRewarded final : public SimulatedFullScreenAd<RewardedAd> {
 public:
  SimulatedRewarded(std::string responseInfo, std::weak_ptr<SimulatedStage> stage)
      : SimulatedFullScreenAd(AdKind::Rewarded, std::move(responseInfo), std::move(stage)) {}
  void show(RewardCallback earned) override { present(std::move(earned)); }
};

// Has to be owned by a shared_ptr for shared_from_this() to work;
// SimulatedAdService::createBanner() sees to that with make_shared.
class SimulatedBannerView final : public BannerView,
                                  public std::enable_shared_from_this<SimulatedBannerView> {
 public:
  SimulatedBannerView(std::string unitId, BannerSize size, BannerPosition position,
                      std::weak_ptr<SimulatedStage> stage);
  ~SimulatedBannerView() override;

  void load(const AdRequest& request, BannerLoadCallback done) override;
  void destroy() override;
  bool isLoaded() const override { return loaded_; }
  std::string responseInfo() const override { return responseInfo_; }

 private:
  void finishLoad(const LoadTicket& ticket);

  std::string unitId_;
  BannerSize size_;
  BannerPosition position_;
  std::weak_ptr<SimulatedStage> stage_;
  std::string responseInfo_;
  bool loaded_ = false;
  bool destroyed_ = false;
};

}  // namespace eng::ads
