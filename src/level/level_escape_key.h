#pragma once
// The keyboard's Escape in a level: it closes the map or resumes from the pause page when one
// of them is up, and otherwise pauses, as long as play is running with no other page over it
// (the briefing, the help page, a failure popup, a result page). It presses the screen's own
// buttons, so the sounds and the time scale go as for a tap.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class LevelEscapeKey : public eng::Behaviour {
 public:
  // While any of these is shown, Escape does not pause.
  std::vector<eng::Ref<eng::GameObject>> Overlays;

  static void describe(eng::ClassInfo<LevelEscapeKey>& c);

  void onFrame() override;

 private:
  bool overlayShown() const;
};
