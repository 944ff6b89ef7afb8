#include "level/city_task_script.h"

void CityTaskScript::describe(eng::ClassInfo<CityTaskScript>& c) {
  c.name("CityTaskScript")
      .field("Count_Statue", &CityTaskScript::Count_Statue)
      .field("Count_ElectrcBox", &CityTaskScript::Count_ElectrcBox)
      .field("Count_Tanker", &CityTaskScript::Count_Tanker)
      .field("Count_Boats", &CityTaskScript::Count_Boats)
      .field("Count_HouseTrailer", &CityTaskScript::Count_HouseTrailer)
      .field("Count_Vehicles", &CityTaskScript::Count_Vehicles)
      .field("Count_StreetLight", &CityTaskScript::Count_StreetLight)
      .field("Count_People", &CityTaskScript::Count_People)
      .field("Count_Dumpster", &CityTaskScript::Count_Dumpster)
      .field("Count_Soldier", &CityTaskScript::Count_Soldier)
      .field("Count_Busstation", &CityTaskScript::Count_Busstation)
      .field("Count_schoolStuff", &CityTaskScript::Count_schoolStuff)
      .field("Count_fan", &CityTaskScript::Count_fan)
      .field("Count_OilTankers", &CityTaskScript::Count_OilTankers)
      .field("Count_damage", &CityTaskScript::Count_damage)
      .field("Count_Stag", &CityTaskScript::Count_Stag)
      .field("Count_Zebra", &CityTaskScript::Count_Zebra)
      .field("Count_Sheep", &CityTaskScript::Count_Sheep)
      .field("Count_Prasaaurolophs", &CityTaskScript::Count_Prasaaurolophs)
      .field("Count_Apatosaurus", &CityTaskScript::Count_Apatosaurus)
      .field("Count_Bear", &CityTaskScript::Count_Bear)
      .field("Count_Cow", &CityTaskScript::Count_Cow)
      .field("TargetCount", &CityTaskScript::TargetCount)
      .field("TargetCountDone", &CityTaskScript::TargetCountDone)
      .instance("myScript", &myScript);
}

void CityTaskScript::onCreate() {
  myScript = *this;
}
