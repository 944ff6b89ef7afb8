/*
 * Chooses at most one press per frame, working out the current page afresh from which buttons can
 * be pressed. Popups are tried first, then the level page, the dinosaur page and the main page.
 * Each press sets a time before which further frames do nothing, and pressing play on the level
 * page ends the work for good.
 */
#include "autoplay/menu_pilot.h"

#include <cctype>

#include "autoplay/hands.h"
#include "autoplay/player_view.h"

namespace autoplay {

namespace {

// Past the menu's 0.7 s click gate and the shutter that closes and opens over a page change.
constexpr double kPressEvery = 1.3;

// Reads the first run of digits only, so "12 / 30" gives 12; missing text or text without digits
// gives 0.
long numberIn(const std::optional<std::string>& text) {
  if (!text) return 0;
  std::string digits;
  for (const char c : *text) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits += c;
    } else if (!digits.empty()) {
      break;
    }
  }
  return digits.empty() ? 0 : std::stol(digits);
}

}  // namespace

bool MenuPilot::press(const PlayerView& view, Hands& hands, const char* button) {
  if (!view.canPress(button)) return false;
  hands.click(button);
  nextPressAt_ = view.clockTime() + kPressEvery;
  return true;
}

void MenuPilot::frame(const PlayerView& view, Hands& hands) {
  if (started_ || view.clockTime() < nextPressAt_) return;
  if (press(view, hands, "AdCloseBtn") || press(view, hands, "CloseNoCash")) return;
  if (view.canPress("LevelPlay")) return onLevelPage(view, hands);
  if (view.canPress("DinoPlay") || view.canPress("DinoBuy")) return onDinoPage(view, hands);
  press(view, hands, "MenuPlay");
}

void MenuPilot::onDinoPage(const PlayerView& view, Hands& hands) {
  const std::string name = view.text("DinoName_txt").value_or("");
  if (view.canPress("DinoPlay")) {
    // Owned: look at the next one unless it was the one it could not afford.
    if (!goingBack_ && press(view, hands, "NextDino")) return;
    goingBack_ = false;
    dinosaur_ = name;
    press(view, hands, "DinoPlay");
    return;
  }
  const long price = numberIn(view.text("DinoPrice_txt"));
  const long coins = numberIn(view.text("coinns"));
  if (coins >= price && press(view, hands, "DinoBuy")) {
    ++bought_;
    return;
  }
  // Makes the next owned page play its dinosaur; without it the pilot would step forward and back
  // between the two pages forever.
  goingBack_ = true;
  press(view, hands, "PrevDino");
}

void MenuPilot::onLevelPage(const PlayerView& view, Hands& hands) {
  const int shown = static_cast<int>(numberIn(view.text("MissionNum_txt")));
  // If the step button cannot be pressed, control falls through and the level shown is played,
  // which is why level_ takes the shown number.
  if (wanted_ > 0 && shown < wanted_ && press(view, hands, "NextLevel")) return;
  if (wanted_ > 0 && shown > wanted_ && press(view, hands, "prevLevel")) return;
  if (press(view, hands, "LevelPlay")) {
    level_ = shown;
    started_ = true;
  }
}

}  // namespace autoplay
