// The start-up scene: the ad controller, which outlives every scene, and the splash.

#include "ads/ad_manager.h"
#include "content/main_camera.h"
#include "content/scene_builders.h"
#include "content/store_settings.h"
#include "content/ui_kit.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "state/dont_destroy_on_load.h"

namespace content {
namespace {

// Copies the store names, links and ad unit ids from storeSettings into the manager's fields, so
// the ids are changed there and not here.
void addAdController(eng::World& world) {
  eng::GameObject& ads = eng::createObject(world, "AdManager");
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
  // Keeps the whole object, and the AdManager on it, alive when the next scene replaces this one.
  ads.addComponent<DontDestroyOnLoad>();
}

// Rectangles are given as fractions of the parent, lower corner first. The title (0.42 to 0.62)
// and the tagline (0.36 to 0.43) lie within the stripe's 0.36 to 0.64.
void addSplash(eng::World& world) {
  eng::GameObject& splash = addPanel(world, nullptr, "Splash", {}, {0.98f, 0.55f, 0.16f, 1});
  addPanel(world, &splash, "Stripe", {{0, 0.36f}, {1, 0.64f}}, {0.13f, 0.12f, 0.18f, 0.92f});
  addText(world, &splash, "Title", "STOMP CITY", {{0, 0.42f}, {1, 0.62f}},
          {.size = 110, .colour = {1, 0.86f, 0.25f, 1}, .bold = true});
  addText(world, &splash, "Tagline", "Smash the city before the clock runs out",
          {{0, 0.36f}, {1, 0.43f}}, {.size = 30});
  // Lies below the stripe on the bright background, hence the dark colour.
  addText(world, &splash, "Loading", "Loading...", {{0, 0.08f}, {1, 0.14f}},
          {.size = 28, .colour = {0.13f, 0.12f, 0.18f, 1}});
}

}  // namespace

// The three parts do not refer to one another; their order is simply the scene's object order.
void buildStartup(eng::World& world) {
  addAdController(world);
  addMainCamera(world);
  addSplash(world);
}

}  // namespace content
