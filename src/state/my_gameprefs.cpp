/*
 * Publishes the key names to the engine under their member names. What is registered is the key's
 * text, not the progress stored under it: `Coinns` yields "coins", not a number of coins.
 * `ArcadeMode` is left out, being a value and not a key. Changing a key's text would cut players
 * off from progress saved under the old one.
 */
#include "state/my_gameprefs.h"

void MyGameprefs::describe(eng::ClassInfo<MyGameprefs>& c) {
  c.name("MyGameprefs")
      .staticField("GameMode", &GameMode)
      .staticField("GameTheme", &GameTheme)
      .staticField("Current1Level", &Current1Level)
      .staticField("Current2Level", &Current2Level)
      .staticField("UnLckLevels1", &UnLckLevels1)
      .staticField("UnLckLevels2", &UnLckLevels2)
      .staticField("SelectedDino", &SelectedDino)
      .staticField("UnLckDino1", &UnLckDino1)
      .staticField("UnLckDino2", &UnLckDino2)
      .staticField("UnLckDino3", &UnLckDino3)
      .staticField("UnLckDino4", &UnLckDino4)
      .staticField("UnLckDino5", &UnLckDino5)
      .staticField("UnLckDino6", &UnLckDino6)
      .staticField("UnLckDino7", &UnLckDino7)
      .staticField("UnLckDino8", &UnLckDino8)
      .staticField("UnLckDino9", &UnLckDino9)
      .staticField("UnLckDino10", &UnLckDino10)
      .staticField("LevelScore", &LevelScore)
      .staticField("TotalScore", &TotalScore)
      .staticField("Coinns", &Coinns)
      .staticField("UnLckdLevels", &UnLckdLevels);
}
