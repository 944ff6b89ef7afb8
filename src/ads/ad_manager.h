#pragma once
// The ad controller: lives for the whole process (its object survives scene loads), loads one
// banner, interstitial, rewarded and app-open ad at start-up, counts the launch, shows the
// app-open ad from the second launch on, then loads the menu. Pages call its show operations
// through `_Instance`.

#include <memory>
#include <string>

#include "engine/ads/ad_handles.h"
#include "engine/core/behaviour.h"
#include "engine/core/static_field.h"

class AdManager : public eng::Behaviour {
 public:
  // Designer values.
  std::string PackageName;
  int rewardnum = 0;
  std::string adUnitId;
  std::string Main_Ad;
  std::string Reward_ad;
  std::string Appopen_Ad;
  std::string Banner_Ad;
  // Store links are settings of the scene, not literals: the rate link gets PackageName added.
  std::string RateLinkBase;
  std::string MoreGamesLink;

  std::shared_ptr<eng::ads::BannerView> _bannerView;
  std::shared_ptr<eng::ads::InterstitialAd> _interstitialAd;
  std::shared_ptr<eng::ads::RewardedAd> _rewardedAd;
  std::shared_ptr<eng::ads::AppOpenAd> _appOpenAd;

  static inline eng::Static<eng::Ref<AdManager>> _Instance;

  static void describe(eng::ClassInfo<AdManager>& c);

  void onFirstFrame() override;
  eng::Routine callnextscene();

  void ShowBannerAd();
  void ShowInterstitialAd();
  void ShowRewardedAd();
  void ShowAppopenAd();
  void ShowMoregames();
  void RateUS();
  void DestroyAd();

  void RequestBanner();
  void RequestInterstitial();
  void LoadInterstitialAd();
  void RequestRewarded();
  void LoadRewardedAd();
  void RequestAppopenAd();
  void OnRewardedEarned();

 private:
  void loadInterstitial(const std::string& unitId);
  void loadRewarded(const std::string& unitId);
};
