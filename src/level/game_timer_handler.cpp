#include "level/game_timer_handler.h"

void GameTimerHandler::describe(eng::ClassInfo<GameTimerHandler>& c) {
  c.name("GameTimerHandler")
      .field("Is_LevelFail", &GameTimerHandler::Is_LevelFail)
      .instance("myScript", &myScript);
}

void GameTimerHandler::onCreate() {
  myScript = *this;
}
