#pragma once
// The bundled advertising provider: local and simulated. Each request is answered after the
// load latency with an ad or the failure text; whether it fills is decided when the request is
// made, by a generator seeded from the settings, so a headless run with a given seed sees the
// same ads every time. Results are built on a worker thread, queued, and handed to the game
// only from pump() on the main thread. The service's clock is the time of the last pump().

#include <cstdint>
#include <memory>

#include "engine/ads/ad_mode.h"
#include "engine/ads/service.h"

namespace eng::ads {

class SimulatedStage;

class SimulatedAdService final : public Service {
 public:
  explicit SimulatedAdService(SimulatedAdSettings settings);
  ~SimulatedAdService() override;

  void initialise(InitialiseCallback done) override;
  std::shared_ptr<BannerView> createBanner(std::string_view unitId, BannerSize size,
                                           BannerPosition position) override;
  void loadInterstitial(std::string_view unitId, const AdRequest& request,
                        LoadCallback<InterstitialAd> done) override;
  void loadRewarded(std::string_view unitId, const AdRequest& request,
                    LoadCallback<RewardedAd> done) override;
  void loadAppOpen(std::string_view unitId, const AdRequest& request,
                   LoadCallback<AppOpenAd> done) override;

  void pump(double nowUnscaled) override;
  std::optional<FullScreenDisplay> fullScreen() const override;
  std::vector<BannerDisplay> banners() const override;
  bool closeFullScreen() override;

  const SimulatedAdSettings& settings() const;

 private:
  template <class Simulated, class Ad>
  void loadFullScreen(AdKind kind, std::string_view unitId, LoadCallback<Ad> done);

  std::shared_ptr<SimulatedStage> stage_;
};

std::unique_ptr<Service> makeSimulatedAdService(AdMode mode, std::uint64_t seed = 1);

}  // namespace eng::ads
