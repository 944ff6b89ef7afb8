/*
 * Runs loads, full-screen ads and banners against one clock that only pump() advances. load()
 * settles the outcome at once, the worker turns the ticket into a callback and posts it to the
 * shared queue, and pump() runs it when due. At most one full-screen ad is held in showing_. It
 * ends by timeout or by closing, which pays any reward, or through dropFullScreen(), which does
 * not. Apart from the queue and the worker this state has no lock, so calls belong on one thread.
 */
#include "engine/ads/simulated_stage.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/core/log.h"

namespace eng::ads {
namespace {

// Far above anything the worker needs; only a stuck machine gets here.
constexpr std::chrono::milliseconds kWorkerWait{2000};

std::string responseText(const LoadTicket& ticket, std::uint64_t number) {
  return "SimulatedAdService: " + std::string(adKindName(ticket.kind)) + " #" +
         std::to_string(number) + " filled for unit '" + ticket.unitId + "'";
}

}  // namespace

SimulatedStage::SimulatedStage(SimulatedAdSettings settings)
    : settings_(std::move(settings)), fillDice_(settings_.seed) {}

bool SimulatedStage::decideFill() {
  const double probability = settings_.fillProbability;
  // A certain answer uses up no random number, so such loads do not advance the generator.
  if (probability >= 1.0) return true;
  if (probability <= 0.0) return false;
  // 53 random bits as a fraction: the same on every standard library, unlike the distributions.
  const double roll = static_cast<double>(fillDice_() >> 11) * 0x1.0p-53;
  // The roll lies in [0, 1). A raw value of 2^62 shifts down to 2^51 and becomes 0.25, which fills
  // at probability 0.5 but not at 0.25, as the comparison is strict.
  return roll < probability;
}

void SimulatedStage::load(AdKind kind, std::string_view unitId, Build build) {
  LoadTicket ticket;
  ticket.kind = kind;
  ticket.unitId = std::string(unitId);
  ticket.order = nextOrder_++;
  // With the clock at 10 and a latency of 0.5 the answer is due at 10.5, however quickly the
  // worker builds it.
  ticket.due = now_ + settings_.loadLatency;
  ticket.filled = decideFill();
  if (ticket.filled) {
    // Only filled loads are counted, so the numbers in the response texts have no gaps for
    // failures.
    ticket.responseInfo = responseText(ticket, ++loadCount_);
  } else {
    ticket.failureText = settings_.failureText;
  }
  // Captures the queue and not `this`, so the job never reads main-thread state.
  worker_.submit([queue = queue_, ticket = std::move(ticket), build = std::move(build)] {
    queue->post(ticket.due, ticket.order, build(ticket));
  });
}

void SimulatedStage::postNext(DeliveryQueue::Callback callback) {
  queue_->post(now_, nextOrder_++, std::move(callback));
}

void SimulatedStage::pump(double now) {
  // Every request made before this call must have reached the queue, so what is delivered
  // depends on the main thread's clock alone.
  if (!worker_.waitIdle(kWorkerWait) && !warnedLateWorker_) {
    warnedLateWorker_ = true;
    logWarning("ads: the ad worker is late; its results arrive a frame later");
  }
  // The clock never runs backwards, even if the caller passes an earlier time.
  now_ = std::max(now_, now);
  // Comes before the queue is drained, so a reward from an ad that just timed out is already
  // queued when takeDue() runs.
  if (showing_ && now_ >= showing_->endsAt) endFullScreen();
  for (DeliveryQueue::Callback& callback : queue_->takeDue(now_)) callback();
}

bool SimulatedStage::beginFullScreen(AdKind kind, const void* owner, RewardCallback reward) {
  if (showing_) {
    logWarning("ads: cannot show this " + std::string(adKindName(kind)) + " ad while the " +
               std::string(adKindName(showing_->display.kind)) + " ad is on screen");
    return false;
  }
  logInfo("ads: showing " + std::string(adKindName(kind)) + " ad");
  // With the clock at 10, a duration of 5 ends the ad at 15. A duration of 0 or less gives
  // infinity, so it stays until closed or dropped.
  const double endsAt = settings_.showDuration > 0 ? now_ + settings_.showDuration
                                                   : std::numeric_limits<double>::infinity();
  showing_ =
      Showing{{kind, now_, now_ + settings_.closeButtonDelay}, endsAt, owner, std::move(reward)};
  return true;
}

void SimulatedStage::endFullScreen() {
  logInfo("ads: " + std::string(adKindName(showing_->display.kind)) + " ad closed");
  if (showing_->reward) {
    // Type and amount are copied now, so the callback needs nothing from the stage when it runs.
    postNext([reward = std::move(showing_->reward),
              earned = Reward{settings_.rewardType, settings_.rewardAmount}] { reward(earned); });
  }
  showing_.reset();
}

void SimulatedStage::dropFullScreen(const void* owner) {
  // The owner check keeps an old ad's destruction from removing a different ad that is now
  // showing.
  if (showing_ && showing_->owner == owner) showing_.reset();
}

bool SimulatedStage::closeFullScreen() {
  if (!showing_ || now_ < showing_->display.closableAt) return false;
  endFullScreen();
  return true;
}

std::optional<FullScreenDisplay> SimulatedStage::fullScreen() const {
  if (!showing_) return std::nullopt;
  return showing_->display;
}

void SimulatedStage::showBanner(const void* owner, const BannerDisplay& display) {
  for (BannerSlot& slot : banners_) {
    // A known owner is updated in place, so it keeps its position in the list and never has two
    // slots.
    if (slot.owner == owner) {
      slot.display = display;
      return;
    }
  }
  banners_.push_back(BannerSlot{owner, display});
}

void SimulatedStage::removeBanner(const void* owner) {
  std::erase_if(banners_, [owner](const BannerSlot& slot) { return slot.owner == owner; });
}

std::vector<BannerDisplay> SimulatedStage::banners() const {
  std::vector<BannerDisplay> displays;
  for (const BannerSlot& slot : banners_) displays.push_back(slot.display);
  return displays;
}

}  // namespace eng::ads
