#pragma once
// The help page comes before the briefing the first time level 1 is played in a run of the app;
// its close button then opens the briefing. Runs after the level controller and the mission
// tracker have started, so the briefing it hides is already up.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"

class HelpPopUp : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> MyHelpUi;
  eng::Ref<eng::GameObject> MissionUi;

  // The help page has been shown in this run of the app; survives scene loads.
  static inline eng::Static<bool> _popUpshown{false};

  static void describe(eng::ClassInfo<HelpPopUp>& c);

  void onFirstFrame() override;
};
