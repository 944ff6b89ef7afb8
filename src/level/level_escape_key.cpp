/*
 * Turns an Escape press into a click on a named button, trying the two closing buttons before the
 * pause button.
 */
#include "level/level_escape_key.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/ui/ui_queries.h"

void LevelEscapeKey::describe(eng::ClassInfo<LevelEscapeKey>& c) {
  c.name("LevelEscapeKey").field("Overlays", &LevelEscapeKey::Overlays);
}

void LevelEscapeKey::onFrame() {
  if (!eng::input().keyDown(eng::Key::Escape)) return;
  for (const char* close : {"closeBtnPause", "ResumeBtn"}) {
    // Stops at the first button that took the click; otherwise one key press could close the map
    // and pause straight away.
    if (eng::ui::clickButton(world(), close)) return;
  }
  if (!overlayShown()) eng::ui::clickButton(world(), "PauseBtn");
}

bool LevelEscapeKey::overlayShown() const {
  for (const eng::Ref<eng::GameObject>& overlay : Overlays) {
    if (const eng::GameObject* page = overlay.get(); page && page->activeInHierarchy()) return true;
  }
  return false;
}
