#pragma once
// The app's identity in the store and its ad units. These are settings of the build, kept in
// one place; the store links must be https.

#include <string>

namespace content {

struct StoreSettings {
  std::string packageName;
  std::string rateLinkBase;  // the package name is appended
  std::string moreGamesLink;
  std::string fallbackUnit;
  std::string interstitialUnit;
  std::string rewardedUnit;
  std::string appOpenUnit;
  std::string bannerUnit;
};

const StoreSettings& storeSettings();

}  // namespace content
