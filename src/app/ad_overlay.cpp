/*
 * Keeps the ad panels in step with the ad service. Each afterRoutines pass compares what the
 * service reports with the panel references held here, and builds or destroys a panel only where
 * the two differ. sceneLoaded just destroys the panels, and the next pass finds them gone and
 * rebuilds them. The close button asks the service to close the ad; the panel itself goes once the
 * service stops reporting one.
 */
#include "app/ad_overlay.h"

#include "content/ui_kit.h"
#include "engine/ads/current_service.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace app {
namespace {

const char* kindTitle(eng::ads::AdKind kind) {
  switch (kind) {
    case eng::ads::AdKind::Interstitial:
      return "Advertisement";
    case eng::ads::AdKind::Rewarded:
      return "Watch to earn your reward";
    case eng::ads::AdKind::AppOpen:
      return "Welcome back!";
    case eng::ads::AdKind::Banner:
      break;
  }
  return "Advertisement";
}

}  // namespace

// Clears the reference even if the object is already gone, since afterRoutines takes an empty
// reference to mean that no panel is up.
void AdOverlay::drop(eng::World& world, eng::Ref<eng::GameObject>& panel) {
  if (eng::GameObject* object = panel.get()) eng::destroy(world, *object);
  panel.reset();
}

// Call only while a full-screen ad is up: `shown` is dereferenced without a check, and
// afterRoutines tests it first.
void AdOverlay::showFullScreen(eng::World& world) {
  const auto shown = eng::ads::service().fullScreen();
  using content::addButton;
  using content::addPanel;
  using content::addText;
  eng::GameObject& panel = addPanel(world, nullptr, "AdPanel", {}, {0.06f, 0.07f, 0.12f, 0.97f});
  eng::keepAcrossLoads(world, panel);
  addText(world, &panel, "AdTitle", kindTitle(shown->kind), {{0, 0.62f}, {1, 0.74f}},
          {.size = 56, .colour = {1, 0.86f, 0.25f, 1}, .bold = true});
  addText(world, &panel, "AdBody", "Stomp City: ten dinosaurs, fifteen cities to flatten.",
          {{0, 0.48f}, {1, 0.56f}}, {.size = 30});
  eng::GameObject& close = addButton(world, &panel, "AdCloseBtn", "X",
                                     {{0.90f, 0.86f}, {0.97f, 0.96f}}, {0.85f, 0.2f, 0.2f, 1});
  close.getComponent<eng::ui::Button>()->setOnClick(
      [](eng::GameObject&) { eng::ads::service().closeFullScreen(); });
  // Starts hidden, also when rebuilt after a load; afterRoutines activates it once unscaled time
  // reaches `closableAt`, which can be in the same pass that built the panel.
  close.setActive(false);
  fullScreen_ = panel;
  closeButton_ = close;
}

void AdOverlay::showBanner(eng::World& world) {
  eng::GameObject& strip = content::addPanel(world, nullptr, "AdBanner", content::kBannerStrip,
                                             {0.95f, 0.95f, 0.97f, 0.95f}, 8);
  eng::keepAcrossLoads(world, strip);
  strip.getComponent<eng::ui::Image>()->setRaycastTarget(false);  // presses reach the game below
  content::addText(world, &strip, "AdBannerText", "Ad: more dinosaurs in the store!", {},
                   {.size = 22, .colour = {0.15f, 0.15f, 0.2f, 1}});
  banner_ = strip;
}

void AdOverlay::afterRoutines(eng::World& world) {
  eng::ads::Service& service = eng::ads::service();
  const auto shown = service.fullScreen();
  if (shown && !fullScreen_) showFullScreen(world);
  if (!shown && fullScreen_) drop(world, fullScreen_);
  if (shown && closeButton_ && !closeButton_->activeSelf() &&
      eng::timeOf(world).unscaledTime() >= shown->closableAt) {
    closeButton_->setActive(true);
  }
  const bool bannerUp = !service.banners().empty();
  if (bannerUp && !banner_) showBanner(world);
  if (!bannerUp && banner_) drop(world, banner_);
}

void AdOverlay::sceneLoaded(eng::World& world) {
  // Panels made before the scene's own UI would be drawn under it: make them again on top.
  drop(world, fullScreen_);
  drop(world, banner_);
}

}  // namespace app
