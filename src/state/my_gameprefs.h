#pragma once
// The names of the stored progress keys, in one place. Behaviours read and write the store with
// these; a few keys that belong to one behaviour are written where they are used.

#include <string>

#include "engine/core/behaviour.h"

class MyGameprefs : public eng::Behaviour {
 public:
  static inline const std::string GameMode = "GameModeA";
  static constexpr int ArcadeMode = 1;  // the GameMode value of arcade play
  static inline const std::string GameTheme = "GameThemeB";
  static inline const std::string Current1Level = "CurrentThemeLevelC";
  static inline const std::string Current2Level = "CurrentThemeLevelD";
  static inline const std::string UnLckLevels1 = "UnLckLevels1E";
  static inline const std::string UnLckLevels2 = "UnLckLevels2F";
  static inline const std::string SelectedDino = "SelectedDinoG";
  static inline const std::string UnLckDino1 = "dino1";
  static inline const std::string UnLckDino2 = "dino2";
  static inline const std::string UnLckDino3 = "dino3";
  static inline const std::string UnLckDino4 = "dino4";
  static inline const std::string UnLckDino5 = "dino5";
  static inline const std::string UnLckDino6 = "dino6";
  static inline const std::string UnLckDino7 = "dino7";
  static inline const std::string UnLckDino8 = "dino8";
  static inline const std::string UnLckDino9 = "dino9";
  static inline const std::string UnLckDino10 = "dino10";
  static inline const std::string LevelScore = "LevelScoreF";
  static inline const std::string TotalScore = "TotalScoreG";
  static inline const std::string Coinns = "coins";
  static inline const std::string UnLckdLevels = "UnLckdLevelsH";

  // The ownership key of the dinosaur at list position `position`: "dino" + position.
  static std::string DinoKey(int position) { return "dino" + std::to_string(position); }

  static void describe(eng::ClassInfo<MyGameprefs>& c);
};
