// The contact table of DinoCollider. Rows are tested one after another, every time, against the
// tag the object has at that moment: there is no "else", so a row that retags the object (every
// push sets "SecondHit") hands it on to the later rows, and the last row files it as debris.
// Steps within a row keep the designers' order: a step that finds something missing ends the
// contact there, and the counts, scores and pop-ups before it stay.

#include <algorithm>

#include "ambient/ho_move.h"
#include "ambient/people_running.h"
#include "ambient/roam_anim1.h"
#include "dino/barrel_blast.h"
#include "dino/dino_collider.h"
#include "dino/dino_controller.h"
#include "dino/dino_obj.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/random.h"
#include "engine/core/required.h"
#include "engine/core/world_handle.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "level/city_task_script.h"
#include "level/play_area.h"
#include "opponents/soldier_controller.h"

namespace {

using eng::GameObject;
using Task = CityTaskScript;

// In the units of DinoHealth, not a percentage: how much of the bar it fills depends on
// DinoMainHealth.
constexpr float kBreathHealth = 60;
// Bounds both the random pick and the size check in the Tree_Tall row, so the two must change
// together.
constexpr int kTreeSounds = 3;

void play(const eng::Ref<eng::AudioSource>& source) {
  source->play();
}
PlayArea& screens() {
  return *PlayArea::mYScript;
}
// Children are counted from zero, and their order in the scene is a contract with the rows: child
// 0 is what a hit reveals, child 1 what it hides. A prop without the asked child ends the contact
// at this step.
void show(GameObject& obj, std::size_t child, bool active) {
  eng::requireChild(obj, child).setActive(active);
}

// Health is capped before the bar is set, so the fill never passes 1 by this route: at 70 of 100,
// the sum 130 becomes 100 and the bar shows 1. The pickup keeps its "breath" tag; switching it off
// is what uses it up.
void breathe(GameObject& obj) {
  DinoController& dino = *DinoController::myScript;
  Dino_Obj& health = *dino.MainDino_player;
  health.DinoHealth = std::min(health.DinoHealth + kBreathHealth, health.DinoMainHealth);
  dino.HealthObj_ui->setFillAmount(health.DinoHealth / health.DinoMainHealth);
  obj.setActive(false);
}

void callDied(GameObject& obj) {
  eng::requireComponent<RoamAnim1>(obj).CallDied();
}

}  // namespace

// A Rigidbody on the object usually means that it has been knocked already, since ForceObj adds
// one and takes it away after three seconds. The layer tests look at the handler's own object, not
// at the one hit.
bool DinoCollider::applies(When when, const GameObject& Obj) const {
  const bool bodiless = Obj.getComponent<eng::Rigidbody>() == nullptr;
  switch (when) {
    case When::Always:
      return true;
    case When::Bodiless:
      return bodiless;
    case When::HandlerNotOnDebrisLayer:
      return !onDebrisLayer();
    case When::HandlerOnDebrisLayerAndBodiless:
      return onDebrisLayer() && bodiless;
  }
  return false;
}

// There is no break after a match. A WoodFench scores 2 and is pushed, which retags it "SecondHit"
// and gives it a body; the loop goes on, and the last row then matches the same object, moves it
// to layer 15 and, finding the body, does not push it again.
void DinoCollider::CollionChecker(GameObject& Obj) {
  for (const Row& row : contactTable()) {
    // Both tests run afresh for each row, because the steps of an earlier row may have changed the
    // tag or added a body.
    if (Obj.compareTag(row.tag) && applies(row.when, Obj)) row.steps(*this, Obj);
  }
}

// Built at the first contact and then shared by all handlers, so a row must keep no state of its
// own: whatever belongs to one handler is reached through `h`. The position of a row is part of
// its behaviour, so reordering rows can change results.
const std::vector<DinoCollider::Row>& DinoCollider::contactTable() {
  using W = When;
  static const std::vector<Row> rows{
      {"breath", W::HandlerNotOnDebrisLayer, [](DinoCollider&, GameObject& obj) { breathe(obj); }},
      {"Hydrant", W::Always,
       [](DinoCollider& h, GameObject& obj) {
         // Nothing here calls ForceObj. MakeBlast retags the prop "SecondHit", so the last row
         // takes it up in the same contact and, if it has no body, pushes it; that push is what
         // runs the completion test and puts these 10 points on the HUD.
         h.addScore(10);
         h.popUp(10, obj);
         BarrelBlast& blast = eng::requireComponent<BarrelBlast>(obj);
         blast.MakeBlast();
         play(screens().Sound_Blast1);
         // With the default DamagePercent of 50 this costs the dinosaur 25 health, half the
         // figure.
         if (!h.onDebrisLayer()) blast.ShotDino();  // a projectile's blast spares the dinosaur
       }},
      {"Soldier", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         // A static counter, unlike the `h.` ones: kills by the dinosaur and by its projectiles
         // add up to one total.
         Count_Soldier += 1;
         h.addScore(10);
         h.popUp(10, obj);
         play(screens().Sound_Human);
         // A handler on layer 15 skips this hit and leaves the soldier to the second Soldier row
         // further down, which deals 1000.
         if (!h.onDebrisLayer()) eng::requireComponent<SoldierController>(obj).RecieveDamage(100);
         h.targetStep(Count_Soldier, &Task::Count_Soldier, &Task::TickObj_Soldier, h.SoldierData);
       }},
      {"WoodFench", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         // Points go in before the push because ForceObj writes ScoreInGame to the HUD and to the
         // LevelScore setting.
         h.addScore(2);
         h.knock(50, obj);
         h.popUp(2, obj);
       }},
      {"StreetLight", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         h.Count_Streetlight += 1;
         h.addScore(10);
         h.popUp(10, obj);
         // Must come before the push, whose completion test prints TargetCountDone. With 3
         // required, the second kill writes "2/3" after the label and the third writes "Task
         // Completed"; a fourth still scores but leaves the total and the row alone.
         h.targetStep(h.Count_Streetlight, &Task::Count_StreetLight, &Task::TickObj_StreetLight,
                      h.StreetLightdata);
         h.knock(100, obj);
       }},
      {"Tree_Palm", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         h.addScore(5);
         h.popUp(5, obj);
         h.popUp(5, obj);
         h.knock(50, obj);
       }},
      {"Tree_Big", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         h.addScore(7);
         h.popUp(7, obj);
         h.knock(15, obj);
       }},
      {"Tree_Tall", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         h.addScore(8);
         h.popUp(8, obj);
         const int pick = eng::random().range(0, kTreeSounds);
         // Guards the indexing below, which a vector does not check itself.
         if (h.Sound_Tree.size() < kTreeSounds) eng::missing("Sound_Tree needs three sounds");
         const GameObject& sound = *h.Sound_Tree[pick];
         // The clip is borrowed from the chosen sound object but played by a new source on the
         // tree itself.
         h.AddSound(obj, eng::requireComponent<eng::AudioSource>(sound).clip());
         h.knock(20, obj);
       }},
      {"Tree_Fat", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         h.addScore(2);
         h.popUp(2, obj);
         h.knock(30, obj);
       }},
      {"Home_Container", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         h.addScore(50);
         h.Count_HouserTrailer += 1;
         h.popUp(50, obj);
         show(obj, 0, true);
         h.targetStep(h.Count_HouserTrailer, &Task::Count_HouseTrailer, &Task::TickObj_HouseTrailer,
                      h.HouseData);
         h.knock(5, obj);
       }},
      {"Dumpster", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         h.Count_Dumpster += 1;
         h.addScore(60);
         // Swaps the intact prop for its wreck. The count and the 60 points above stand even if a
         // child is missing and the contact ends here.
         show(obj, 0, true);
         show(obj, 1, false);
         h.popUp(60, obj);
         play(screens().Sound_Blast1);
         h.targetStep(h.Count_Dumpster, &Task::Count_Dumpster, &Task::TickObj_Dumpster, h.DumpData);
         // Speed 0 adds no body, so the wreck stays where it is. No row bears the tag "Finish", so
         // later contacts with it do nothing.
         h.knock(0, obj);  // not pushed: it ends as "Finish"
       }},
      {"GarbageCan", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         // The body added here also keeps the last row from pushing again in this contact, so the
         // 3 points wait for a later refresh of the HUD.
         h.knock(30, obj);  // the HUD shows the score before these points
         h.addScore(3);
       }},
      {"GarbageBag", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         h.addScore(3);
         h.knock(45, obj);
       }},
      {"Electric_Boxes", W::HandlerOnDebrisLayerAndBodiless,
       [](DinoCollider& h, GameObject& obj) {
         // Only a handler on layer 15 gets here. A barrel's blast reaches the table through the
         // dinosaur's handler, so it is that handler's layer which decides whether the blast can
         // break a box.
         h.Count_ElectroBox += 1;
         h.addScore(35);
         h.popUp(35, obj);
         show(obj, 0, true);
         show(obj, 1, false);
         h.targetStep(h.Count_ElectroBox, &Task::Count_ElectrcBox, &Task::TickObj_ElectrcBox,
                      h.ElectrcBoxdata);
         h.knock(145, obj);
       }},
      {"RoadBarrier", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         h.addScore(3);
         h.knock(45, obj);
       }},
      {"Chair_Wood", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         h.addScore(3);
         h.knock(60, obj);
       }},
      {"Bench", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         h.knock(30, obj);
         h.addScore(4);
       }},
      {"Box_Paper", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         h.addScore(3);
         h.knock(50, obj);
       }},
      {"Fench_Iron", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         h.addScore(5);
         h.knock(60, obj);
       }},
      {"House", W::Bodiless, [](DinoCollider& h, GameObject& obj) { h.knock(50, obj); }},
      {"Vehicle", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         // Optional, as not every vehicle follows a path; one that does must stop before it is
         // pushed.
         if (auto* mover = obj.getComponent<hoMove>()) mover->Stop();
         // Comes before the scoring: a handler without a Sound_Car that has a source ends the
         // contact with nothing scored or counted.
         eng::requireComponent<eng::AudioSource>(*h.Sound_Car).play();
         h.addScore(30);
         h.Count_Vehicles += 1;
         h.popUp(30, obj);
         show(obj, 0, true);
         // Switches off the agent and the animator so that neither goes on moving the object once
         // the body is pushed. An object with an agent must also have a NaviMeshManager.
         h.stopMovers(obj);
         h.targetStep(h.Count_Vehicles, &Task::Count_Vehicles, &Task::TickObj_Vehicles,
                      h.VehiclesData);
         h.knock(60, obj);
       }},
      {"boat", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         h.addScore(30);
         Count_Boats += 1;
         h.popUp(30, obj);
         show(obj, 0, true);
         play(screens().Sound_Blast1);
         h.stopMovers(obj);
         h.targetStep(Count_Boats, &Task::Count_Boats, &Task::TickObj_Boat, h.Boatsdata);
         // The last argument freezes the body's Y position, so the boat slides away at its own
         // height.
         h.ForceObj(60, obj, false, true);
       }},
      {"schoolAsset", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         h.addScore(30);
         h.Count_schoolStuff += 1;
         h.popUp(30, obj);
         // Some of these props have no child to reveal; without the test, show would end the
         // contact before the kill reached the mission row.
         if (obj.transform().childCount() > 0) show(obj, 0, true);
         h.stopMovers(obj);
         h.targetStep(h.Count_schoolStuff, &Task::Count_schoolStuff, &Task::TickObj_schoolStuff,
                      h.SchoolData);
         h.ForceObj(60, obj, false, true);
       }},
      {"busstation", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         h.addScore(60);
         h.Count_Busstation += 1;
         h.popUp(60, obj);
         play(screens().Sound_Blast2);
         show(obj, 0, true);
         h.targetStep(h.Count_Busstation, &Task::Count_Busstation, &Task::TickObj_Busstation,
                      h.BusStationData);
         h.knock(100, obj);
       }},
      {"OilTanker", W::HandlerOnDebrisLayerAndBodiless,
       [](DinoCollider& h, GameObject& obj) {
         h.addScore(60);
         h.Count_OilTankers += 1;
         h.popUp(60, obj);
         play(screens().Sound_Blast1);
         show(obj, 0, true);
         h.targetStep(h.Count_OilTankers, &Task::Count_OilTankers, &Task::TickObj_OilTankers,
                      h.OilTankersData);
         h.knock(100, obj);
       }},
      {"Fan", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         h.addScore(50);
         h.Count_fan += 1;
         h.popUp(50, obj);
         // Needs at least two children, though child 0 is left as it is.
         show(obj, 1, false);
         h.targetStep(h.Count_fan, &Task::Count_fan, &Task::TickObj_fan, h.fanData);
         h.knock(60, obj);
       }},
      // A soldier still standing after row 3 (or one that already has a body) gets this too.
      {"Soldier", W::Always,
       [](DinoCollider&, GameObject& obj) {
         eng::requireComponent<SoldierController>(obj).RecieveDamage(1000);
       }},
      {"People", W::Bodiless,
       [](DinoCollider& h, GameObject& obj) {
         if (auto* runner = obj.getComponent<PeopleRunning>()) runner->setEnabled(false);
         // Required, unlike the runner and the agent: a person without an Animator ends the
         // contact before any points.
         eng::Animator& animator = eng::requireComponent<eng::Animator>(obj);
         animator.setTrigger("DieAnim");
         animator.setApplyRootMotion(true);
         if (auto* agent = obj.getComponent<eng::NavMeshAgent>()) agent->setEnabled(false);
         h.addScore(50);
         h.popUp(50, obj);
         if (h.BloodPart) {
           GameObject& blood =
               eng::instantiate(h.world(), *h.BloodPart, eng::vec3(0), eng::quat(1, 0, 0, 0));
           blood.transform().setParent(&obj.transform(), true);
           // Set after parenting, because a local position is relative to the parent; zero puts
           // the blood at the person's origin.
           blood.transform().setLocalPosition(eng::vec3(0));
           blood.setActive(true);
           h.BloodClone = blood;
         }
         // The push runs the completion test before this kill is counted.
         h.ForceObj(80, obj, true, false);
         // With 5 people required, the fifth push tests 4 against 5 and returns; the count becomes
         // 5 here, and the next push that runs the test sees it.
         h.Count_People += 1;
         h.targetStep(h.Count_People, &Task::Count_People, &Task::TickObj_People, h.peopleData);
       }},
      {"Stag", W::Always,
       [](DinoCollider& h, GameObject& obj) {
         // Animals match with or without a body, so it is the retagging by the push, not a body,
         // that keeps one from scoring twice. ForceObj uses a body already there and removes it
         // after three seconds like an added one.
         h.addScore(50);
         h.Count_Stag += 1;
         callDied(obj);
         h.targetStep(h.Count_Stag, &Task::Count_Stag, &Task::TickObj_Stag, h.stagData, true);
         h.popUp(50, obj);
         h.knock(50, obj);
         obj.setTag("SecondHit");
       }},
      {"Zebra", W::Always,
       [](DinoCollider& h, GameObject& obj) {
         h.addScore(50);
         h.Count_Zebra += 1;
         h.popUp(50, obj);
         callDied(obj);
         h.targetStep(h.Count_Zebra, &Task::Count_Zebra, &Task::TickObj_Zebra, h.zebraData, true);
         h.knock(50, obj);
         obj.setTag("SecondHit");
       }},
      {"Sheep", W::Always,
       [](DinoCollider& h, GameObject& obj) {
         h.addScore(50);
         h.Count_Sheep += 1;
         h.popUp(50, obj);
         callDied(obj);
         h.targetStep(h.Count_Sheep, &Task::Count_Sheep, &Task::TickObj_Sheep, h.SheepData, true);
         h.knock(50, obj);
         obj.setTag("SecondHit");
       }},
      {"DinoChild2", W::Always,
       [](DinoCollider& h, GameObject& obj) {
         h.addScore(200);
         // The tag numbers do not follow the order of the rows: DinoChild2 feeds this counter and
         // DinoChild1 feeds Count_Apatosaurus. Scene tags must keep to this pairing.
         h.Count_Prasaaurolophs += 1;
         callDied(obj);
         h.popUp(200, obj);
         h.targetStep(h.Count_Prasaaurolophs, &Task::Count_Prasaaurolophs,
                      &Task::TickObj_Prasaaurolophs, h.PrasaaurolophsData, true);
         h.knock(50, obj);
         obj.setTag("SecondHit");
       }},
      {"DinoChild1", W::Always,
       [](DinoCollider& h, GameObject& obj) {
         h.addScore(150);
         h.Count_Apatosaurus += 1;
         h.popUp(150, obj);
         callDied(obj);
         h.targetStep(h.Count_Apatosaurus, &Task::Count_Apatosaurus, &Task::TickObj_Apatosaurus,
                      h.ApatosaurusData, true);
         h.knock(50, obj);
         obj.setTag("SecondHit");
       }},
      {"Bear", W::Always,
       [](DinoCollider& h, GameObject& obj) {
         h.addScore(150);
         h.Count_Bear += 1;
         h.popUp(150, obj);
         callDied(obj);
         h.targetStep(h.Count_Bear, &Task::Count_Bear, &Task::TickObj_Bear, h.bearData, true);
         obj.setTag("SecondHit");
         h.knock(50, obj);
       }},
      {"Cow", W::Always,
       [](DinoCollider& h, GameObject& obj) {
         h.Count_Cow += 1;
         h.addScore(100);
         h.popUp(100, obj);
         callDied(obj);
         h.targetStep(h.Count_Cow, &Task::Count_Cow, &Task::TickObj_Cow, h.CowData, true);
         h.knock(50, obj);
         obj.setTag("SecondHit");
       }},
      // Spent debris: filed on layer 15, and pushed again once its body has gone.
      {"SecondHit", W::Always,
       [](DinoCollider& h, GameObject& obj) {
         // This row has to stay last, so that an object retagged by any row above is filed within
         // the same contact.
         obj.setLayer(kDebrisLayer);
         // No points are added for debris, but the push still runs the completion test outside
         // arcade mode and rewrites the HUD score.
         if (!obj.getComponent<eng::Rigidbody>()) h.knock(60, obj);
       }},
  };
  return rows;
}
