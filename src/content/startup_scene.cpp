// The start-up scene: the ad controller, which outlives every scene, and a splash.

#include "ads/ad_manager.h"
#include "content/main_camera.h"
#include "content/scene_builders.h"
#include "content/store_settings.h"
#include "engine/core/world.h"
#include "state/dont_destroy_on_load.h"

namespace content {

void buildStartup(eng::World& world) {
  eng::GameObject& ads = world.createObject("AdManager");
  AdManager& manager = ads.addComponent<AdManager>();
  const StoreSettings& store = storeSettings();
  manager.PackageName = store.packageName;
  manager.RateLinkBase = store.rateLinkBase;
  manager.MoreGamesLink = store.moreGamesLink;
  manager.adUnitId = store.fallbackUnit;
  manager.Main_Ad = store.interstitialUnit;
  manager.Reward_ad = store.rewardedUnit;
  manager.Appopen_Ad = store.appOpenUnit;
  manager.Banner_Ad = store.bannerUnit;
  ads.addComponent<DontDestroyOnLoad>();

  addMainCamera(world);
}

}  // namespace content
