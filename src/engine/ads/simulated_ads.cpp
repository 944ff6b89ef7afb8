/*
 * Ads and banners hold the SimulatedStage weakly, so they can outlive it; each operation locks it
 * first and does without it when it is gone. A full-screen ad asks the stage to begin the display
 * and hands over the reward callback. A banner gives the stage a function that turns a LoadTicket
 * into the callback to run later, which puts the strip on show and reports the result.
 */
#include "engine/ads/simulated_ads.h"

#include "engine/core/log.h"

namespace eng::ads {

template <class Interface>
void SimulatedFullScreenAd<Interface>::present(RewardCallback&& reward) {
  const std::string kind(adKindName(kind_));
  if (!canShow()) {
    logWarning("ads: this " + kind + " ad was " + (destroyed_ ? "destroyed" : "already shown"));
    return;
  }
  const std::shared_ptr<SimulatedStage> stage = stage_.lock();
  if (!stage) {
    logWarning("ads: the service of this " + kind + " ad is gone");
    return;
  }
  // Marked as shown only if the stage accepts, so a refused ad keeps its one showing.
  if (stage->beginFullScreen(kind_, this, std::move(reward))) shown_ = true;
}

// The template body lives here, so each interface is instantiated explicitly for other translation
// units to link against.
template class SimulatedFullScreenAd<InterstitialAd>;
template class SimulatedFullScreenAd<AppOpenAd>;
template class SimulatedFullScreenAd<RewardedAd>;

SimulatedBannerView::SimulatedBannerView(std::string unitId, BannerSize size,
                                         BannerPosition position,
                                         std::weak_ptr<SimulatedStage> stage)
    : unitId_(std::move(unitId)), size_(size), position_(position), stage_(std::move(stage)) {}

SimulatedBannerView::~SimulatedBannerView() {
  // The stage is handed raw banner pointers, so this one must be withdrawn before it dangles.
  // After destroy() this is a second removal, which the stage has to tolerate.
  if (const std::shared_ptr<SimulatedStage> stage = stage_.lock()) stage->removeBanner(this);
}

void SimulatedBannerView::load(const AdRequest& /*request*/, BannerLoadCallback done) {
  if (destroyed_) {
    logWarning("ads: a destroyed banner cannot load");
    return;
  }
  const std::shared_ptr<SimulatedStage> stage = stage_.lock();
  if (!stage) return;
  stage->load(AdKind::Banner, unitId_,
              [self = weak_from_this(), done = std::move(done)](const LoadTicket& ticket) {
                return [self, done, ticket] {
                  const std::shared_ptr<SimulatedBannerView> banner = self.lock();
                  // The banner may have been released or destroyed while the load was pending; the
                  // caller's callback is then dropped too.
                  if (!banner || banner->destroyed_) return;
                  // Runs before the caller's callback, which therefore sees the updated isLoaded
                  // and response.
                  banner->finishLoad(ticket);
                  if (!done) return;
                  if (ticket.filled) {
                    done(std::nullopt);
                  } else {
                    done(AdError(ticket.failureText));
                  }
                };
              });
}

// A failed reload keeps the ad the strip already shows, as the SDKs do.
void SimulatedBannerView::finishLoad(const LoadTicket& ticket) {
  if (!ticket.filled) return;
  const std::shared_ptr<SimulatedStage> stage = stage_.lock();
  if (!stage) return;
  loaded_ = true;
  responseInfo_ = ticket.responseInfo;
  stage->showBanner(this, BannerDisplay{size_, position_, stage->now()});
}

void SimulatedBannerView::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  loaded_ = false;
  if (const std::shared_ptr<SimulatedStage> stage = stage_.lock()) stage->removeBanner(this);
}

}  // namespace eng::ads
