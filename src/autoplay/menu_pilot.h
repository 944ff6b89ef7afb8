#pragma once
// Goes through the menu as a player would, from the start-up screen to a level: PLAY on the
// main page; on the dinosaur page it steps through the dinosaurs it owns to the first one it
// does not, buys it when the wallet covers the price and plays it (else goes back to the last
// one it owns), then SELECT; on the level page it steps to the level it wants and presses PLAY.
// Full-screen ads are closed, the no-cash popup too. Presses are spaced past the menu's click
// gate and its shutter wipes.

#include <optional>
#include <string>

namespace autoplay {

class Hands;
class PlayerView;

class MenuPilot {
 public:
  // `level`: the level to start; 0 takes whichever the level page opens on.
  explicit MenuPilot(int level = 0) : wanted_(level) {}

  void frame(const PlayerView& view, Hands& hands);
  // PLAY was pressed on the level page: the level loads next.
  bool started() const { return started_; }
  int level() const { return level_; }                       // as the level page showed it
  const std::string& dinosaur() const { return dinosaur_; }  // as the dinosaur page showed it
  int bought() const { return bought_; }

 private:
  bool press(const PlayerView& view, Hands& hands, const char* button);
  void onDinoPage(const PlayerView& view, Hands& hands);
  void onLevelPage(const PlayerView& view, Hands& hands);

  int wanted_;
  double nextPressAt_ = 0;
  bool started_ = false;
  int level_ = 0;
  std::string dinosaur_;
  int bought_ = 0;
  bool goingBack_ = false;  // stepped onto a dinosaur it cannot afford
};

}  // namespace autoplay
