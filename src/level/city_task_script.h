#pragma once
// The mission of the city level being played: the required count of every mission kind (0 when
// the kind is not a target), the HUD row that reports each kind, the HUD target total and the
// time limit, assigned from the level table when the level starts. Kill counters live in the
// contact handler, which compares them with the counts here and advances `TargetCountDone`.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"
#include "level/level_table.h"

class CityTaskScript : public eng::Behaviour {
 public:
  int CurrentLevel = 0;  // the city level being played, from 1

  // Required counts per kind. `Count_damage` is a minimum level score, not a count of objects.
  int Count_Statue = 0;
  int Count_ElectrcBox = 0;
  int Count_Tanker = 0;
  int Count_Boats = 0;
  int Count_HouseTrailer = 0;
  int Count_Vehicles = 0;
  int Count_StreetLight = 0;
  int Count_People = 0;
  int Count_Dumpster = 0;
  int Count_Soldier = 0;
  int Count_Busstation = 0;
  int Count_schoolStuff = 0;
  int Count_fan = 0;
  int Count_OilTankers = 0;
  int Count_damage = 0;
  int Count_Stag = 0;
  int Count_Zebra = 0;
  int Count_Sheep = 0;
  int Count_Prasaaurolophs = 0;
  int Count_Apatosaurus = 0;
  int Count_Bear = 0;
  int Count_Cow = 0;

  // HUD mission rows, one per kind; a row's second child carries the text the kills rewrite.
  eng::Ref<eng::GameObject> TickObj_Statue;
  eng::Ref<eng::GameObject> TickObj_ElectrcBox;
  eng::Ref<eng::GameObject> TickObj_Tanker;
  eng::Ref<eng::GameObject> TickObj_Boat;
  eng::Ref<eng::GameObject> TickObj_HouseTrailer;
  eng::Ref<eng::GameObject> TickObj_Vehicles;
  eng::Ref<eng::GameObject> TickObj_StreetLight;
  eng::Ref<eng::GameObject> TickObj_People;
  eng::Ref<eng::GameObject> TickObj_Dumpster;
  eng::Ref<eng::GameObject> TickObj_Soldier;
  eng::Ref<eng::GameObject> TickObj_Busstation;
  eng::Ref<eng::GameObject> TickObj_fan;
  eng::Ref<eng::GameObject> TickObj_schoolStuff;
  eng::Ref<eng::GameObject> TickObj_OilTankers;
  eng::Ref<eng::GameObject> TickObj_damage;
  eng::Ref<eng::GameObject> TickObj_Stag;
  eng::Ref<eng::GameObject> TickObj_Zebra;
  eng::Ref<eng::GameObject> TickObj_Sheep;
  eng::Ref<eng::GameObject> TickObj_Prasaaurolophs;
  eng::Ref<eng::GameObject> TickObj_Apatosaurus;
  eng::Ref<eng::GameObject> TickObj_Bear;
  eng::Ref<eng::GameObject> TickObj_Cow;

  // The HUD target line: done / total. Completion never depends on the total.
  int TargetCount = 0;
  int TargetCountDone = 0;
  int LevelTime = 0;  // the time limit in whole seconds

  // Radar groups (content); the Enable* operations show a whole group.
  using ObjectGroup = std::vector<eng::Ref<eng::GameObject>>;
  ObjectGroup GenartorRadars, BunkRadars, FanRadars, stagRadars, SheepRadars, ZebraRadars,
      DinoRadars, BearRadars, CowRadars;

  // The time limit as the briefing states it.
  float min = 0;
  float sec = 0;

  static inline eng::Static<eng::Ref<CityTaskScript>> myScript;

  static void describe(eng::ClassInfo<CityTaskScript>& c);

  void onCreate() override;
  void onFirstFrame() override;

  // Assigns the mission of the current level; once per level, from the level controller.
  void TaskIn();
  void AssignTask();
  // Leaving the briefing; nothing to do.
  void TaskOut();

  void EnableGenratorRadars();
  void EnableBunkRadars();
  void EnableFanRadars();
  void EnableStagRadars();
  void EnableSheepRadars();
  void EnableZebraRadars();
  void EnableDinoRadars();
  void EnableBearRadars();
  void EnableCowRadars();

 private:
  void clearTickObjects();
  void assignFromTable(const level::LevelTargets& targets);
};
