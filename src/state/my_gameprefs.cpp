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
      .staticField("LevelScore", &LevelScore)
      .staticField("TotalScore", &TotalScore)
      .staticField("Coinns", &Coinns)
      .staticField("UnLckdLevels", &UnLckdLevels);
}
