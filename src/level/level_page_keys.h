#pragma once
// The keyboard on a level's pages, as a desktop player expects it. Escape closes the map or
// resumes from the pause page when one of them is up, and otherwise pauses, as long as play is
// running with no other page over it (the briefing, the help page, a failure popup, a result
// page). Enter goes on from the help page, the briefing and the mission-complete page. Both
// press the screen's own buttons, so the sounds and the time scale go as for a tap.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class LevelPageKeys : public eng::Behaviour {
 public:
  // While any of these is shown, Escape does not pause.
  std::vector<eng::Ref<eng::GameObject>> Overlays;

  static void describe(eng::ClassInfo<LevelPageKeys>& c);

  void onFrame() override;

 private:
  void escape();
  bool overlayShown() const;
};
