#pragma once
// The main-thread state of the simulated provider: its clock, the answers it gives, what is on
// screen and the callbacks waiting for delivery. The ads it hands out hold it weakly, so an ad
// that outlives the service does nothing instead of crashing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/ad_mode.h"
#include "engine/ads/delivery_queue.h"
#include "engine/ads/service.h"
#include "engine/ads/worker_thread.h"

namespace eng::ads {

// One load request, fully decided on the main thread when it is made.
struct LoadTicket {
  AdKind kind = AdKind::Interstitial;
  std::string unitId;
  std::uint64_t order = 0;
  double due = 0;
  bool filled = false;
  std::string responseInfo;  // when filled
  std::string failureText;   // when not
};

class SimulatedStage {
 public:
  explicit SimulatedStage(SimulatedAdSettings settings);

  const SimulatedAdSettings& settings() const { return settings_; }
  double now() const { return now_; }

  // `build` runs on the worker and returns what the main thread runs once the ticket is due.
  using Build = std::function<DeliveryQueue::Callback(const LoadTicket&)>;
  void load(AdKind kind, std::string_view unitId, Build build);
  // Runs `callback` at the next pump.
  void postNext(DeliveryQueue::Callback callback);

  void pump(double now);

  // `owner` identifies the ad so that destroying it can take it off screen.
  bool beginFullScreen(AdKind kind, const void* owner, RewardCallback reward);
  void dropFullScreen(const void* owner);
  bool closeFullScreen();
  std::optional<FullScreenDisplay> fullScreen() const;

  void showBanner(const void* owner, const BannerDisplay& display);
  void removeBanner(const void* owner);
  std::vector<BannerDisplay> banners() const;

 private:
  struct Showing {
    FullScreenDisplay display;
    double endsAt;
    const void* owner;
    RewardCallback reward;
  };
  struct BannerSlot {
    const void* owner;
    BannerDisplay display;
  };

  bool decideFill();
  // The ad leaves the screen; a watched rewarded ad pays out through the queue.
  void endFullScreen();

  SimulatedAdSettings settings_;
  double now_ = 0;
  std::mt19937_64 fillDice_;
  std::uint64_t nextOrder_ = 0;
  std::uint64_t loadCount_ = 0;
  bool warnedLateWorker_ = false;
  std::optional<Showing> showing_;
  std::vector<BannerSlot> banners_;
  // Shared with the worker's jobs, which never touch anything else here.
  std::shared_ptr<DeliveryQueue> queue_ = std::make_shared<DeliveryQueue>();
  WorkerThread worker_;  // last: joined before the rest goes away
};

}  // namespace eng::ads
