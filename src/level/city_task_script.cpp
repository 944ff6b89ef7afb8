/*
 * Turns the stored level number into a running mission. Assigning first clears what an earlier
 * mission left (tick references, briefing icons, kill counts), then copies the level's table entry
 * into this script, the timer, the briefing page and the HUD references, and last refreshes the
 * target line and the briefing. It writes straight into the single instances of those other
 * scripts, so they must all exist before it is called. The radar calls stand apart from this and
 * only switch groups of objects on.
 */
#include "level/city_task_script.h"

#include "dino/dino_collider.h"
#include "engine/core/required.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/game_play_script.h"
#include "level/game_timer_handler.h"
#include "level/level_missionpage.h"
#include "level/play_area.h"
#include "level/two_digits.h"
#include "state/my_gameprefs.h"

// Registers members under string names, so renaming one means checking whatever refers to that
// string. Of the tick references only four are listed, the same four that assignFromTable fills.
void CityTaskScript::describe(eng::ClassInfo<CityTaskScript>& c) {
  c.name("CityTaskScript")
      .call("TaskIn", &CityTaskScript::TaskIn)
      .call("AssignTask", &CityTaskScript::AssignTask)
      .call("TaskOut", &CityTaskScript::TaskOut)
      .call("EnableGenratorRadars", &CityTaskScript::EnableGenratorRadars)
      .call("EnableBunkRadars", &CityTaskScript::EnableBunkRadars)
      .call("EnableFanRadars", &CityTaskScript::EnableFanRadars)
      .call("EnableStagRadars", &CityTaskScript::EnableStagRadars)
      .call("EnableSheepRadars", &CityTaskScript::EnableSheepRadars)
      .call("EnableZebraRadars", &CityTaskScript::EnableZebraRadars)
      .call("EnableDinoRadars", &CityTaskScript::EnableDinoRadars)
      .call("EnableBearRadars", &CityTaskScript::EnableBearRadars)
      .call("EnableCowRadars", &CityTaskScript::EnableCowRadars)
      .field("CurrentLevel", &CityTaskScript::CurrentLevel)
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
      .field("TickObj_Statue", &CityTaskScript::TickObj_Statue)
      .field("TickObj_Tanker", &CityTaskScript::TickObj_Tanker)
      .field("TickObj_Boat", &CityTaskScript::TickObj_Boat)
      .field("TickObj_Soldier", &CityTaskScript::TickObj_Soldier)
      .field("LevelTime", &CityTaskScript::LevelTime)
      .field("TargetCount", &CityTaskScript::TargetCount)
      .field("TargetCountDone", &CityTaskScript::TargetCountDone)
      .field("min", &CityTaskScript::min)
      .field("sec", &CityTaskScript::sec)
      .instance("myScript", &myScript);
}

void CityTaskScript::onCreate() {
  myScript = *this;
}

void CityTaskScript::onFirstFrame() {
  // Gives the script its level before any mission is assigned; AssignTask reads the preference
  // again, so a choice stored in between still counts.
  CurrentLevel = eng::prefs().getInt(MyGameprefs::Current1Level);
}

void CityTaskScript::TaskIn() {
  AssignTask();
}

void CityTaskScript::TaskOut() {}

void CityTaskScript::AssignTask() {
  // Has to precede the table: assignFromTable sets only the kinds the level has, so a reference
  // from an earlier level would otherwise live on.
  clearTickObjects();
  // Icons are appended later, so without this a second assignment would add its icons behind the
  // first ones and they would no longer match the rows.
  LevelMissionpage::mee->MyLevelMissionSprite.clear();
  CurrentLevel = eng::prefs().getInt(MyGameprefs::Current1Level);
  // These counts are static members of the collider class and do not start afresh with a new
  // object, so each assignment zeroes them. They are the four kinds a table row can ask for.
  DinoCollider::Count_Statue = 0;
  DinoCollider::Count_Tanker = 0;
  DinoCollider::Count_Boats = 0;
  DinoCollider::Count_Soldier = 0;
  // A level past the table (16 once the last one is done) gets no mission at all.
  if (const level::LevelTargets* targets = level::levelTargets(CurrentLevel)) {
    assignFromTable(*targets);
  }
  // Written for every level, in the table or not; without a table entry it shows the totals the
  // script already holds.
  PlayArea::mYScript->Text_TargetCount->setText("Target   \n" + std::to_string(TargetCountDone) +
                                                " / " + std::to_string(TargetCount));
  // Comes last: for a level in the table, the icon list and the time text are filled by now.
  LevelMissionpage::mee->TasksinLevel(CurrentLevel);
}

void CityTaskScript::clearTickObjects() {
  // Walks the addresses of the members, so that reset() empties the fields themselves and not
  // copies. It covers more kinds than the table can assign. No HUD row is shown or hidden by this.
  for (eng::Ref<eng::GameObject>* tick :
       {&TickObj_Statue, &TickObj_ElectrcBox, &TickObj_Tanker, &TickObj_Boat, &TickObj_HouseTrailer,
        &TickObj_Vehicles, &TickObj_StreetLight, &TickObj_People, &TickObj_Dumpster,
        &TickObj_Soldier, &TickObj_damage, &TickObj_Busstation}) {
    tick->reset();
  }
}

void CityTaskScript::assignFromTable(const level::LevelTargets& targets) {
  LevelTime = targets.timeLimit;
  // The timer counts in float seconds, so the whole-second limit is converted.
  GameTimerHandler::myScript->mf_LevelCompleteTimer = static_cast<float>(LevelTime);
  TargetCount = targets.targetCount;
  // The minutes are the table's own figure, while the seconds are worked out from the limit: 150 s
  // leaves 30. Changing a level's time limit therefore means checking its briefing minutes as
  // well.
  min = static_cast<float>(targets.briefingMinutes);
  sec = static_cast<float>(LevelTime % 60);
  LevelMissionpage& page = *LevelMissionpage::mee;
  // The colour tags are rich-text markup inside the string. Both numbers are kept as floats and go
  // back to int for the two-digit form.
  page.MissionTime_txt->setText("Complete the Targets with in  <color=#FF0000FF> " +
                                level::twoDigits(static_cast<int>(min)) + " : " +
                                level::twoDigits(static_cast<int>(sec)) + "</color> minutes");
  // One index ties three things together: table row n supplies the nth icon and uses the nth HUD
  // row. The order of rows in the table is thus the order on screen.
  for (std::size_t row = 0; row < targets.rows.size(); ++row) {
    const level::TargetRow& target = targets.rows[row];
    page.MyLevelMissionSprite.push_back(page.iconSprite(target.icon));
    // Checked access: a level with more targets than the HUD has rows throws here.
    eng::GameObject& hudRow = GamePlayScript::mee->MissionsObj_ui.at(row)->gameObject();
    // Each case stores the required count and the HUD row belonging to it. There is one pair of
    // fields per kind, so if a level listed a kind twice the later row would replace the earlier.
    // Kinds the level lacks keep their old Count_ value, though their tick reference was emptied
    // by AssignTask.
    switch (target.kind) {
      case level::TargetKind::Statue:
        Count_Statue = target.required;
        TickObj_Statue = hudRow;
        break;
      case level::TargetKind::Soldier:
        Count_Soldier = target.required;
        TickObj_Soldier = hudRow;
        break;
      case level::TargetKind::Tanker:
        Count_Tanker = target.required;
        TickObj_Tanker = hudRow;
        break;
      case level::TargetKind::Boat:
        Count_Boats = target.required;
        TickObj_Boat = hudRow;
        break;
    }
  }
}

namespace {
// Only switches on, so calling it again for the same group changes nothing, and an empty group is
// simply skipped.
void showAll(const CityTaskScript::ObjectGroup& group) {
  for (const eng::Ref<eng::GameObject>& radar : group) radar->setActive(true);
}
}  // namespace

// This and the calls below it are registered by name in describe(), each bound to one group, so a
// caller needs only the name and never handles the group itself.
void CityTaskScript::EnableGenratorRadars() {
  showAll(GenartorRadars);
}
void CityTaskScript::EnableBunkRadars() {
  showAll(BunkRadars);
}
void CityTaskScript::EnableFanRadars() {
  showAll(FanRadars);
}
void CityTaskScript::EnableStagRadars() {
  showAll(stagRadars);
}
void CityTaskScript::EnableSheepRadars() {
  showAll(SheepRadars);
}
void CityTaskScript::EnableZebraRadars() {
  showAll(ZebraRadars);
}
void CityTaskScript::EnableDinoRadars() {
  showAll(DinoRadars);
}
void CityTaskScript::EnableBearRadars() {
  showAll(BearRadars);
}
// A further kind of radar needs its own group, a call like this one and an entry in describe() to
// be reachable by name.
void CityTaskScript::EnableCowRadars() {
  showAll(CowRadars);
}
