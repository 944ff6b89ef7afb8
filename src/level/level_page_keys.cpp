/*
 * Polls the keyboard once a frame and turns Escape and Enter into clicks on named buttons. Each
 * key walks a fixed list of names and stops at the first click that reports success, so list order
 * is priority. Escape falls through to pausing when nothing was closed and no overlay is up.
 */
#include "level/level_page_keys.h"

#include "engine/core/current_world.h"
#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/ui/ui_queries.h"

void LevelPageKeys::describe(eng::ClassInfo<LevelPageKeys>& c) {
  c.name("LevelPageKeys").field("Overlays", &LevelPageKeys::Overlays);
}

void LevelPageKeys::onFrame() {
  const eng::Input& in = eng::input();
  if (in.keyDown(eng::Key::Escape)) escape();
  if (in.keyDown(eng::Key::Enter)) {
    for (const char* goOn : {"HelpcloseBtn", "MissionContinue", "CloseMissionBtn"}) {
      if (eng::ui::clickButton(world(), goOn)) return;
    }
  }
}

void LevelPageKeys::escape() {
  for (const char* close : {"closeBtnPause", "ResumeBtn"}) {
    // Returning here keeps one press from resuming and then pausing again.
    if (eng::ui::clickButton(world(), close)) return;
  }
  if (!overlayShown()) eng::ui::clickButton(world(), "PauseBtn");
}

bool LevelPageKeys::overlayShown() const {
  for (const eng::Ref<eng::GameObject>& overlay : Overlays) {
    // Empty references are skipped, and an overlay under a hidden parent does not count as shown.
    if (const eng::GameObject* page = overlay.get(); page && page->activeInHierarchy()) return true;
  }
  return false;
}
