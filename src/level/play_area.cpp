#include "level/play_area.h"

void PlayArea::describe(eng::ClassInfo<PlayArea>& c) {
  c.name("PlayArea")
      .field("Text_TargetCount", &PlayArea::Text_TargetCount)
      .field("Sound_Blast1", &PlayArea::Sound_Blast1)
      .field("Sound_Blast2", &PlayArea::Sound_Blast2)
      .field("Sound_Human", &PlayArea::Sound_Human)
      .staticField("IsIn_missionComplete", &IsIn_missionComplete)
      .instance("mYScript", &mYScript);
}

void PlayArea::onCreate() {
  mYScript = *this;
}
