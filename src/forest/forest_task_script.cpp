/*
 * Copies one row of the level table into the tracker's own fields, from which the target board
 * reads them. Named count fields and the kind enum are joined by a table of member pointers, so
 * code can loop over the kinds while each count stays a separate registered field. Assigning also
 * writes the limit into the timer handler, which must therefore exist by then.
 */
#include "forest/forest_task_script.h"

#include "engine/core/log.h"
#include "level/game_timer_handler.h"

namespace {

using Count = int ForestTaskScript::*;
// Must stay in the declaration order of the kinds, since required() indexes it by enum value; a
// swapped pair would compile and exchange two requirements.
constexpr std::array<Count, forest::kKindCount> kRequired{
    &ForestTaskScript::Count_Stag,           &ForestTaskScript::Count_Zebra,
    &ForestTaskScript::Count_Tree,           &ForestTaskScript::Count_Sheep,
    &ForestTaskScript::Count_Prasaaurolophs, &ForestTaskScript::Count_Ankylosaurus,
    &ForestTaskScript::Count_Stegosaurus,    &ForestTaskScript::Count_Apatosaurus,
    &ForestTaskScript::Count_Bear,           &ForestTaskScript::Count_Cow,
};

// Affects only a log line.
constexpr int kLoggedLevel = 5;

}  // namespace

void ForestTaskScript::describe(eng::ClassInfo<ForestTaskScript>& c) {
  c.name("ForestTaskScript")
      .call("AssignTask", &ForestTaskScript::AssignTask)
      .field("CurrentLevel", &ForestTaskScript::CurrentLevel)
      .field("Count_Stag", &ForestTaskScript::Count_Stag)
      .field("Count_Zebra", &ForestTaskScript::Count_Zebra)
      .field("Count_Tree", &ForestTaskScript::Count_Tree)
      .field("Count_Sheep", &ForestTaskScript::Count_Sheep)
      .field("Count_Prasaaurolophs", &ForestTaskScript::Count_Prasaaurolophs)
      .field("Count_Ankylosaurus", &ForestTaskScript::Count_Ankylosaurus)
      .field("Count_Stegosaurus", &ForestTaskScript::Count_Stegosaurus)
      .field("Count_Apatosaurus", &ForestTaskScript::Count_Apatosaurus)
      .field("Count_Bear", &ForestTaskScript::Count_Bear)
      .field("Count_Cow", &ForestTaskScript::Count_Cow)
      .field("LevelTime", &ForestTaskScript::LevelTime)
      .field("TargetCount", &ForestTaskScript::TargetCount)
      .field("TargetCountDone", &ForestTaskScript::TargetCountDone)
      .instance("myScript", &myScript);
}

void ForestTaskScript::onCreate() {
  myScript = *this;
}

int& ForestTaskScript::required(forest::Kind kind) {
  // Returns the field itself, so AssignTask can store through it; the const overload gives a copy
  // for readers.
  return this->*kRequired[static_cast<std::size_t>(kind)];
}

int ForestTaskScript::required(forest::Kind kind) const {
  return this->*kRequired[static_cast<std::size_t>(kind)];
}

void ForestTaskScript::AssignTask() {
  const forest::Level* level = forest::levelTable(CurrentLevel);
  // Leaves before the first write, so an unknown level also leaves the timer as it was.
  if (!level) return;
  LevelTime = level->seconds;
  GameTimerHandler::myScript->mf_LevelCompleteTimer = static_cast<float>(LevelTime);
  // Kinds the level does not hunt keep their count.
  for (const forest::Kind kind : forest::kKinds) {
    if (level->requiredOf(kind) > 0) required(kind) = level->requiredOf(kind);
  }
  // Summed from the table rather than from the fields: level 5 gives 5 + 2 + 2 + 2 + 3 = 14.
  // TargetCountDone is not touched here.
  TargetCount = level->total();
  if (CurrentLevel == kLoggedLevel) eng::logInfo("This is 5th Mission");
}
