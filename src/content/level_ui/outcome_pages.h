#pragma once
// What both game scenes wire the same way: the outcome cues on the level controller, the in-level
// screen controller's pages and texts, the timer's HUD text, the result pages' behaviours and the
// buttons of the pause page, the failure popups and the result pages. The pause page's give-up
// and home buttons are left to the scene: the city's level controller answers them.

#include "content/level_ui/level_pages.h"

namespace eng::ui {
class Text;
}

namespace content {

struct OutcomePages {
  eng::GameObject* pause = nullptr;
  const FailPopups* popups = nullptr;
  const ResultPage* complete = nullptr;
  const ResultPage* failed = nullptr;
};

// `controller` carries GameTimerHandler and PlayArea.
void wireOutcomePages(eng::World& world, eng::GameObject& controller, eng::ui::Text& timerText,
                      const OutcomePages& pages);

}  // namespace content
