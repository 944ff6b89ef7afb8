#pragma once
// Vocabulary shared by every advertising provider: ad kinds, requests, banner placement, load
// errors, rewards and the callback shapes, modelled on a mobile ad SDK.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng::ads {

enum class AdKind { Banner, Interstitial, Rewarded, AppOpen };

// "banner", "interstitial", "rewarded", "app-open": the words the log lines use.
std::string_view adKindName(AdKind kind);

// A fresh request for every load, as the SDKs want; the simulated provider needs nothing in it.
struct AdRequest {};

// Width and height in density-independent pixels.
struct BannerSize {
  int width = 320;
  int height = 50;
  static constexpr BannerSize standard() { return {320, 50}; }
  friend bool operator==(const BannerSize&, const BannerSize&) = default;
};

enum class BannerPosition { Top, Bottom };

class AdError {
 public:
  explicit AdError(std::string message) : message_(std::move(message)) {}
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

struct Reward {
  std::string type;
  int amount = 0;
};

using InitialiseCallback = std::function<void()>;
using RewardCallback = std::function<void(const Reward&)>;
// Exactly one of the two is set.
template <class Ad>
using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;
using BannerLoadCallback = std::function<void(std::optional<AdError> error)>;

}  // namespace eng::ads
