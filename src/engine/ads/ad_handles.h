#pragma once
// The ads a provider hands to the game. The game keeps them in shared handles and may hold one
// after the provider is gone; every operation then fails quietly. Main thread only.

#include <string>

#include "engine/ads/ad_types.h"
#include "engine/core/field_value.h"

namespace eng::ads {

// Interstitial, rewarded and app-open ads: loaded once, shown at most once.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  // False once the ad has been shown or destroyed.
  virtual bool canShow() const = 0;
  // Frees the ad; an ad on screen is taken off without its reward.
  virtual void destroy() = 0;
  // The provider's description of the response that filled the ad.
  virtual std::string responseInfo() const = 0;
};

class InterstitialAd : public FullScreenAd {
 public:
  virtual void show() = 0;
};

class AppOpenAd : public FullScreenAd {
 public:
  virtual void show() = 0;
};

class RewardedAd : public FullScreenAd {
 public:
  // `earned` is called on the main thread once the player has watched the ad.
  virtual void show(RewardCallback earned) = 0;
};

// A strip at the top or bottom of the screen; it shows once an ad has loaded into it, and can
// be loaded again to refresh it.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void load(const AdRequest& request, BannerLoadCallback done = {}) = 0;
  virtual void destroy() = 0;
  virtual bool isLoaded() const = 0;
  virtual std::string responseInfo() const = 0;
};

// What the state dump shows of a held ad.
FieldRecord dumpFields(const FullScreenAd& ad);
FieldRecord dumpFields(const BannerView& banner);

}  // namespace eng::ads
