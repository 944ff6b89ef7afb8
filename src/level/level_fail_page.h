#pragma once
// The level-failed page, shown once the failure popup is closed or the player gives up from the
// pause page. Both buttons return to the menu's dinosaur page, then ask for an interstitial
// (the scene change waits for the end of the frame, so the ad still runs here).

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "menu/page_entrance.h"

class LevelFailPage : public eng::Behaviour, public menu::EntranceParts {
 public:
  static void describe(eng::ClassInfo<LevelFailPage>& c);

  void onShown() override;
  void ButtonClicks(eng::GameObject& button);
};
