#pragma once
// Tells the player, once, when progress will not be saved and why (a damaged or read-only
// progress file, a full disk): a strip across the top of the screen for a few seconds, above
// every scene's UI and kept across scene loads.

#include <string>

#include "engine/core/object.h"
#include "engine/core/system.h"

namespace eng {
class GameObject;
}

namespace app {

class ProgressNotice final : public eng::System {
 public:
  static constexpr double kShownSeconds = 8;

  void afterRoutines(eng::World& world) override;
  void sceneLoaded(eng::World& world) override;

  // The sentence on screen for `why`.
  static std::string text(const std::string& why);

 private:
  void show(eng::World& world);

  std::string shown_;  // the reason last shown; each reason is shown once
  double until_ = 0;
  eng::Ref<eng::GameObject> strip_;
};

}  // namespace app
