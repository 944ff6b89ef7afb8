/*
 * Keeps the package name, store links and ad unit ids in one constant, built on the first call and
 * shared by reference; rateLinkBase ends in an open id parameter, to be completed with a package
 * name.
 */
#include "content/store_settings.h"

namespace content {

const StoreSettings& storeSettings() {
  static const StoreSettings settings{
      .packageName = "com.stompcity.dino",
      .rateLinkBase = "https://play.google.com/store/apps/details?id=",
      .moreGamesLink = "https://play.google.com/store/apps/developer?id=Stomp+City+Games",
      .fallbackUnit = "stomp-unit-fallback",
      .interstitialUnit = "stomp-unit-interstitial",
      .rewardedUnit = "stomp-unit-rewarded",
      .appOpenUnit = "stomp-unit-appopen",
      .bannerUnit = "stomp-unit-banner",
  };
  return settings;
}

}  // namespace content
