#pragma once
// The advertising service the game talks to, shaped like a mobile ad SDK. Providers deliver
// every callback on the main thread, from pump(); the engine calls pump() once a frame.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ads/ad_handles.h"
#include "engine/ads/ad_types.h"

namespace eng::ads {

// What a window should draw for a full-screen ad: a panel whose close button appears at
// `closableAt`. Times are the service's clock (unscaled seconds).
struct FullScreenDisplay {
  AdKind kind = AdKind::Interstitial;
  double since = 0;
  double closableAt = 0;
};

struct BannerDisplay {
  BannerSize size;
  BannerPosition position = BannerPosition::Bottom;
  double since = 0;
};

class Service {
 public:
  virtual ~Service() = default;

  // Loads may start before the completion arrives.
  virtual void initialise(InitialiseCallback done) = 0;
  virtual std::shared_ptr<BannerView> createBanner(std::string_view unitId, BannerSize size,
                                                   BannerPosition position) = 0;
  virtual void loadInterstitial(std::string_view unitId, const AdRequest& request,
                                LoadCallback<InterstitialAd> done) = 0;
  virtual void loadRewarded(std::string_view unitId, const AdRequest& request,
                            LoadCallback<RewardedAd> done) = 0;
  virtual void loadAppOpen(std::string_view unitId, const AdRequest& request,
                           LoadCallback<AppOpenAd> done) = 0;

  // Engine side: advances the service's clock to `nowUnscaled` and runs the callbacks that are
  // due, in the order their requests were made. Do not replace the service from a callback.
  virtual void pump(double nowUnscaled) = 0;
  virtual std::optional<FullScreenDisplay> fullScreen() const = 0;
  virtual std::vector<BannerDisplay> banners() const = 0;
  // The player pressed the close button; false (and nothing happens) before it is available.
  virtual bool closeFullScreen() = 0;
};

}  // namespace eng::ads
