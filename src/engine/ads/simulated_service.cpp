/*
 * Puts the ad service interface on top of one shared stage, which holds all the state. Loads of
 * the three full-screen kinds go through loadFullScreen(), which gives the stage a builder for the
 * worker; that builder returns the callback the game finally gets. Nothing is reported from inside
 * a load or initialise call: answers arrive when pump() is called, so a service that is never
 * pumped never answers.
 */
#include "engine/ads/simulated_service.h"

#include "engine/ads/simulated_ads.h"
#include "engine/ads/simulated_stage.h"

namespace eng::ads {

SimulatedAdService::SimulatedAdService(SimulatedAdSettings settings)
    : stage_(std::make_shared<SimulatedStage>(std::move(settings))) {}

// Dropping the last strong reference to the stage joins its worker. Callbacks still waiting are
// not run, as no pump is left to deliver them.
SimulatedAdService::~SimulatedAdService() = default;

void SimulatedAdService::initialise(InitialiseCallback done) {
  // Queued rather than called here, so the caller has finished its own setup before `done` runs.
  stage_->postNext([done = std::move(done)] {
    if (done) done();
  });
}

std::shared_ptr<BannerView> SimulatedAdService::createBanner(std::string_view unitId,
                                                             BannerSize size,
                                                             BannerPosition position) {
  return std::make_shared<SimulatedBannerView>(std::string(unitId), size, position, stage_);
}

// `Simulated` is the concrete class to build and `Ad` the interface the caller sees.
template <class Simulated, class Ad>
void SimulatedAdService::loadFullScreen(AdKind kind, std::string_view unitId,
                                        LoadCallback<Ad> done) {
  // Weak on purpose: a job holding the stage strongly could release the last reference on the
  // worker, and the stage's destructor would then have the worker join itself.
  std::weak_ptr<SimulatedStage> stage = stage_;
  // The ad itself is made on the worker, as an SDK's network thread would.
  stage_->load(
      kind, unitId,
      [stage, done = std::move(done)](const LoadTicket& ticket) -> DeliveryQueue::Callback {
        if (!ticket.filled) {
          // The caller gets either a null ad with an error or an ad with no error. `done` is
          // copied into the result because the builder is a const callable and cannot move from
          // its captures.
          return [done, error = AdError(ticket.failureText)] {
            if (done) done(nullptr, error);
          };
        }
        std::shared_ptr<Ad> ad = std::make_shared<Simulated>(ticket.responseInfo, stage);
        return [done, ad] {
          if (done) done(ad, std::nullopt);
        };
      });
}

void SimulatedAdService::loadInterstitial(std::string_view unitId, const AdRequest& /*request*/,
                                          LoadCallback<InterstitialAd> done) {
  loadFullScreen<SimulatedInterstitial>(AdKind::Interstitial, unitId, std::move(done));
}

void SimulatedAdService::loadRewarded(std::string_view unitId, const AdRequest& /*request*/,
                                      LoadCallback<RewardedAd> done) {
  loadFullScreen<SimulatedRewarded>(AdKind::Rewarded, unitId, std::move(done));
}

void SimulatedAdService::loadAppOpen(std::string_view unitId, const AdRequest& /*request*/,
                                     LoadCallback<AppOpenAd> done) {
  loadFullScreen<SimulatedAppOpen>(AdKind::AppOpen, unitId, std::move(done));
}

void SimulatedAdService::pump(double nowUnscaled) {
  // Held for the whole delivery, so even a callback that wrongly replaces the service leaves
  // the queue being walked intact.
  const std::shared_ptr<SimulatedStage> stage = stage_;
  stage->pump(nowUnscaled);
}

std::optional<FullScreenDisplay> SimulatedAdService::fullScreen() const {
  return stage_->fullScreen();
}

std::vector<BannerDisplay> SimulatedAdService::banners() const {
  return stage_->banners();
}

// False when nothing is showing or the close delay has not yet passed.
bool SimulatedAdService::closeFullScreen() {
  return stage_->closeFullScreen();
}

const SimulatedAdSettings& SimulatedAdService::settings() const {
  return stage_->settings();
}

std::unique_ptr<Service> makeSimulatedAdService(AdMode mode, std::uint64_t seed) {
  return std::make_unique<SimulatedAdService>(simulatedSettings(mode, seed));
}

}  // namespace eng::ads
