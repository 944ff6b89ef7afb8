#pragma once
// What the player sees of the ads: a full-screen panel while an interstitial, app-open or
// rewarded ad is up (its close button appears once the service allows it), and a strip at the
// bottom while a banner is loaded. The panels sit above every scene's UI and survive loads.

#include "engine/core/object.h"
#include "engine/core/system.h"

namespace eng {
class GameObject;
}

namespace app {

class AdOverlay final : public eng::System {
 public:
  void afterRoutines(eng::World& world) override;
  void sceneLoaded(eng::World& world) override;

 private:
  void showFullScreen(eng::World& world);
  void showBanner(eng::World& world);
  static void drop(eng::World& world, eng::Ref<eng::GameObject>& panel);

  eng::Ref<eng::GameObject> fullScreen_;
  eng::Ref<eng::GameObject> closeButton_;
  eng::Ref<eng::GameObject> banner_;
};

}  // namespace app
