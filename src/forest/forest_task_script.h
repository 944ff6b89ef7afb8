#pragma once
// The forest level's targets: how many of each kind the dinosaur must bring down, the time
// limit and the HUD totals. The level number is scene content; AssignTask, bound to the
// briefing's continue button, sets the rest from the forest level table and starts the timer's
// countdown at the level's limit. Kill counters live in the forest contact handler.

#include "engine/core/behaviour.h"
#include "engine/core/static_field.h"
#include "forest/forest_levels.h"

class ForestTaskScript : public eng::Behaviour {
 public:
  int CurrentLevel = 0;  // the forest level, from 1 (content)
  int Count_Stag = 0;
  int Count_Zebra = 0;
  int Count_Tree = 0;
  int Count_Sheep = 0;
  int Count_Prasaaurolophs = 0;
  int Count_Ankylosaurus = 0;
  int Count_Stegosaurus = 0;
  int Count_Apatosaurus = 0;
  int Count_Bear = 0;
  int Count_Cow = 0;
  int LevelTime = 0;  // seconds
  int TargetCount = 0;
  int TargetCountDone = 0;

  static inline eng::Static<eng::Ref<ForestTaskScript>> myScript;

  static void describe(eng::ClassInfo<ForestTaskScript>& c);

  void onCreate() override;

  // The level's time and required counts; a level outside 1 to 10 sets nothing.
  void AssignTask();

  // The required count of a kind.
  int& required(forest::Kind kind);
  int required(forest::Kind kind) const;
};
