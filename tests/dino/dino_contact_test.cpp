// The contact table: one row per case in a small level, then the consequences of the row order,
// the mission rows, the completion test and the pick-up.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ambient/people_running.h"
#include "ambient/roam_anim1.h"
#include "dino/barrel_blast.h"
#include "dino/dino_obj_collider.h"
#include "dino_scene.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/settings/current_prefs.h"
#include "opponents/soldier_controller.h"
#include "state/my_gameprefs.h"

namespace dino::test {
namespace {

// A force-mode push of s along the dinosaur's travel vector (10 units long) changes a body of
// mass 1 by s x 10 x 0.02 in one physics step.
constexpr float kPushPerSpeed = 0.2f;

// A small level with one dinosaur, already past its first frame, for calling the contact table
// directly or through the engine. A test sets its requirements, counters and texts after this.
class DinoContact : public DinoScene {
 protected:
  void SetUp() override {
    DinoScene::SetUp();
    buildLevel();
    buildDino();
    // The dinosaur handler's first frame zeroes several static counters. Run later, it would wipe
    // out what a test had set.
    frames(1);
  }

  // A handler on layer 15, as the dinosaur's projectiles are.
  DinoObjCollider& debrisLayerHandler() {
    // Each call makes a new object, so the handler returned has a score of its own and does not
    // share the one of `handler`.
    eng::GameObject& bullet = eng::createObject(*world, "Bullet");
    bullet.setLayer(DinoCollider::kDebrisLayer);
    return bullet.addComponent<DinoObjCollider>();
  }

  // Through the engine's guard, as a physics contact arrives.
  void contact(DinoCollider& by, eng::GameObject& obj) {
    // The guard turns a missing behaviour into a logged line and ends that contact. Tests of rows
    // that stop midway come through here; the others call CollionChecker themselves.
    eng::ContactEvent event;
    event.other = obj;
    eng::dispatchContact(*world, by, event);
  }

  // Turns a body's speed along the travel direction back into the push that caused it: a push of
  // 50 gives a speed of 10, and 10 / 0.2 is 50. The object must have a body and DinoMovement must
  // not be zero. Sideways motion is left out by the dot product.
  float pushAlongTravel(const eng::GameObject& obj) const {
    const eng::vec3 travel = glm::normalize(controller->DinoMovement);
    return glm::dot(bodyOf(obj)->velocity(), travel) / kPushPerSpeed;
  }

  // The soldier comes without a body. Whether it has one decides if a contact counts and scores
  // it, so a test that wants a body adds it afterwards.
  eng::GameObject& soldier(float health) {
    eng::GameObject& made = prop("Soldier", "Soldier");
    SoldierController& soldier = made.addComponent<SoldierController>();
    soldier.MainHealth = health;
    soldier.personHealth = health;
    soldier.HealthObj = child(child(made, "HealthBar", true), "HealthObj", true);
    return made;
  }
};

// ---- One row at a time. ----

using Counter = std::function<int(const DinoCollider&)>;

// Reads a counter kept in each handler, from the handler the case used, so one table serves both
// the dinosaur's handler and a projectile's.
Counter own(int DinoCollider::*counter) {
  return [counter](const DinoCollider& h) { return h.*counter; };
}
// Reads a counter that all handlers share, so the handler passed in is ignored.
Counter shared(const eng::Static<int>* counter) {
  return [counter](const DinoCollider&) { return counter->value(); };
}
using Dress = void (*)(DinoScene&, DinoCollider&, eng::GameObject&);
using Verify = void (*)(const DinoCollider&, const eng::GameObject&);

// One contact with a fresh object: what to prepare, then what must hold two frames later. A row
// that needs more than the common checks brings its own `dress` and `verify`.
struct RowCase {
  const char* tag;
  int score;
  float knock;  // 0: not pushed
  bool flat;
  const char* tagAfter;
  int layerAfter;
  // How many score markers the contact adds. It is not tied to the points: a palm tree makes two,
  // a garbage can none.
  int markers;
  Counter counter;  // advanced to 1, or nullptr
  // Set for the rows that ignore the dinosaur's own handler and answer only to one on the debris
  // layer.
  bool debrisLayerHandler = false;
  Dress dress = nullptr;    // what the row needs on the object or the handler
  Verify verify = nullptr;  // what else the row changes
};

// The order of the children matters: the checks below find the wreck at index 0 and the intact
// look at index 1.
void wreckedLook(DinoScene& s, DinoCollider&, eng::GameObject& obj) {
  s.child(obj, "Wrecked", false);
  s.child(obj, "Intact", true);
}
// The full swap: the wreck appears and the intact look goes.
void expectWrecked(const DinoCollider&, const eng::GameObject& obj) {
  EXPECT_TRUE(obj.transform().child(0).gameObject().activeSelf());
  EXPECT_FALSE(obj.transform().child(1).gameObject().activeSelf());
}
// The wreck appears but the row leaves the intact look showing as well.
void expectWreckShownIntactKept(const DinoCollider&, const eng::GameObject& obj) {
  EXPECT_TRUE(obj.transform().child(0).gameObject().activeSelf());
  EXPECT_TRUE(obj.transform().child(1).gameObject().activeSelf());
}
// The intact look goes and the wreck at index 0 stays hidden as it was made.
void expectOnlyIntactHidden(const DinoCollider&, const eng::GameObject& obj) {
  EXPECT_FALSE(obj.transform().child(0).gameObject().activeSelf());
  EXPECT_FALSE(obj.transform().child(1).gameObject().activeSelf());
}
// An animal as the prefabs build it: its own body, a death clip, the living and dead looks.
void animal(DinoScene& s, DinoCollider&, eng::GameObject& obj) {
  // RoamAnim1 must be there, as an animal's row calls it and a contact without it stops partway.
  auto& roam = obj.addComponent<RoamAnim1>();
  roam.Animal1 = obj;
  eng::GameObject& far = eng::createObject(*s.world, "FarAway");
  far.transform().setPosition({0, 0, 9000});
  roam.Dinos = far;
  // The same order as expectDied reads: the living look at index 0, the dead one at 1.
  s.child(obj, "Alive", true);
  s.child(obj, "Dead");
  auto die = std::make_shared<eng::AnimationClip>("DieNew", eng::WrapMode::ClampForever, 1.0f);
  // Both keys hold the same position, so the clip lasts its second without moving anything.
  die->track("Alive").positionKey(0, eng::vec3(0)).positionKey(1, eng::vec3(0));
  obj.addComponent<eng::Animation>().addClip(die);
  s.frames(1);  // its first frame, which brings it to life
}
void expectDied(const DinoCollider&, const eng::GameObject& obj) {
  EXPECT_TRUE(obj.getComponent<RoamAnim1>()->Is_Died);
  EXPECT_FALSE(obj.transform().child(0).gameObject().activeSelf());  // the dead look instead
  EXPECT_TRUE(obj.transform().child(1).gameObject().activeSelf());
}
// Three sources, because the row needs that many; with two the contact stops before the push.
void treeSounds(DinoScene& s, DinoCollider& h, eng::GameObject&) {
  for (int i = 0; i < 3; ++i) {
    eng::GameObject& source = eng::createObject(*s.world, "TreeSound" + std::to_string(i));
    s.sound(source);
    h.Sound_Tree.emplace_back(source);
  }
}
// The sound is looked for on the tree itself, on an AudioSource that the row adds, and not on the
// sources in Sound_Tree.
void expectFallingSound(const DinoCollider&, const eng::GameObject& obj) {
  const auto* added = obj.getComponent<eng::AudioSource>();
  // Leaves only this helper when it fails, which is enough to keep the next line from using a null
  // pointer.
  ASSERT_NE(added, nullptr);
  EXPECT_TRUE(added->isPlaying());
}
// Adds the looks first, so that they keep the child indices the check relies on, then the crash
// sound and the Animator that the row switches off.
void vehicle(DinoScene& s, DinoCollider& h, eng::GameObject& obj) {
  wreckedLook(s, h, obj);
  eng::GameObject& crash = eng::createObject(*s.world, "CarCrash");
  s.sound(crash);
  h.Sound_Car = crash;
  obj.addComponent<eng::Animator>();
}
void expectVehicleStopped(const DinoCollider& h, const eng::GameObject& obj) {
  expectWreckShownIntactKept(h, obj);
  EXPECT_FALSE(obj.getComponent<eng::Animator>()->enabled());
  EXPECT_TRUE(h.Sound_Car->getComponent<eng::AudioSource>()->isPlaying());
}
void person(DinoScene& s, DinoCollider& h, eng::GameObject& obj) {
  obj.addComponent<PeopleRunning>();
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->addTrigger("DieAnim");
  // The row cannot do without an Animator: lacking one, a person's contact ends before any points.
  obj.addComponent<eng::Animator>(controller);
  h.BloodPart = eng::createObject(*s.world, "Blood");
  // The template is hidden on purpose. The row has to switch its copy on, which expectPersonDown
  // checks.
  h.BloodPart->setActive(false);
}
void expectPersonDown(const DinoCollider& h, const eng::GameObject& obj) {
  EXPECT_FALSE(obj.activeSelf());  // removed at once: its push never acts
  EXPECT_FALSE(obj.getComponent<PeopleRunning>()->enabled());
  EXPECT_TRUE(obj.getComponent<eng::Animator>()->applyRootMotion());
  ASSERT_TRUE(h.BloodClone);
  EXPECT_EQ(h.BloodClone->transform().parent(), &obj.transform());
  EXPECT_EQ(h.BloodClone->transform().localPosition(), eng::vec3(0));
  // The copy hangs under a person who is now inactive, so only its own flag can be true;
  // activeInHierarchy would be false.
  EXPECT_TRUE(h.BloodClone->activeSelf());
}

// Adds the parameter to the ordinary fixture, so that the table's cases and the single tests below
// share one set-up.
class DinoContactRows : public DinoContact, public ::testing::WithParamInterface<RowCase> {};

// Runs one row of the table on its own object. The body, when the row gives one, is where the push
// is read from, and the tag and layer show where the object was filed.
TEST_P(DinoContactRows, ScoresCountsPushesAndFilesAsDebris) {
  const RowCase& c = GetParam();
  DinoCollider& h = c.debrisLayerHandler ? debrisLayerHandler() : *handler;
  eng::GameObject& obj = prop(c.tag);
  if (c.dress) c.dress(*this, h, obj);
  // Taken after the dressing and compared as a difference, so only markers made by the contact
  // count.
  const int markersBefore = markerCount();

  // Called without the engine's guard, so the case must have given the object everything its row
  // uses.
  h.CollionChecker(obj);
  frames(2);  // at least one physics step applies the push

  EXPECT_EQ(h.ScoreInGame, c.score);
  if (c.counter) {
    EXPECT_EQ(c.counter(h), 1);
  }
  EXPECT_EQ(obj.tag(), c.tagAfter);
  EXPECT_EQ(obj.layer(), c.layerAfter);
  EXPECT_EQ(markerCount() - markersBefore, c.markers);
  // For an object the row deactivates, such as a person, the push has no physics step to act in.
  // That a body was added is all that can be checked.
  if (c.knock > 0 && !obj.activeSelf()) {
    EXPECT_NE(bodyOf(obj), nullptr);
  } else if (c.knock > 0) {
    ASSERT_NE(bodyOf(obj), nullptr);
    EXPECT_NEAR(pushAlongTravel(obj), c.knock, 1e-2);  // pushed once, not again by row 36
    // After a physics step the vertical speed is still zero, so neither the push nor gravity has
    // moved the object up or down.
    if (c.flat) {
      EXPECT_FLOAT_EQ(bodyOf(obj)->velocity().y, 0);
    }
  } else {
    // A row without a push must not leave a body behind either.
    EXPECT_EQ(bodyOf(obj), nullptr);
  }
  if (c.verify) c.verify(h, obj);
}

// The tag becomes the test's name, and names must be unique within the suite, so a tag can have
// one case here. Tags that need several cases, such as Soldier, or effects of their own, such as
// Hydrant and breath, have separate tests below.
INSTANTIATE_TEST_SUITE_P(
    Table, DinoContactRows,
    ::testing::Values(
        RowCase{"WoodFench", 2, 50, false, "SecondHit", 15, 1, nullptr},
        RowCase{"StreetLight", 10, 100, false, "SecondHit", 15, 1,
                own(&DinoCollider::Count_Streetlight)},
        RowCase{"Tree_Palm", 5, 50, false, "SecondHit", 15, 2, nullptr},
        RowCase{"Tree_Big", 7, 15, false, "SecondHit", 15, 1, nullptr},
        RowCase{"Tree_Tall", 8, 20, false, "SecondHit", 15, 1, nullptr, false, treeSounds,
                expectFallingSound},
        RowCase{"Tree_Fat", 2, 30, false, "SecondHit", 15, 1, nullptr},
        RowCase{"Home_Container", 50, 5, false, "SecondHit", 15, 1,
                own(&DinoCollider::Count_HouserTrailer), false, wreckedLook,
                expectWreckShownIntactKept},
        RowCase{"Dumpster", 60, 0, false, "Finish", 0, 1, own(&DinoCollider::Count_Dumpster), false,
                wreckedLook, expectWrecked},
        RowCase{"GarbageCan", 3, 30, false, "SecondHit", 15, 0, nullptr},
        RowCase{"GarbageBag", 3, 45, false, "SecondHit", 15, 0, nullptr},
        RowCase{"Electric_Boxes", 35, 145, false, "SecondHit", 15, 1,
                own(&DinoCollider::Count_ElectroBox), true, wreckedLook, expectWrecked},
        RowCase{"RoadBarrier", 3, 45, false, "SecondHit", 15, 0, nullptr},
        RowCase{"Chair_Wood", 3, 60, false, "SecondHit", 15, 0, nullptr},
        RowCase{"Bench", 4, 30, false, "SecondHit", 15, 0, nullptr},
        RowCase{"Box_Paper", 3, 50, false, "SecondHit", 15, 0, nullptr},
        RowCase{"Fench_Iron", 5, 60, false, "SecondHit", 15, 0, nullptr},
        RowCase{"House", 0, 50, false, "SecondHit", 15, 0, nullptr},
        RowCase{"Vehicle", 30, 60, false, "SecondHit", 15, 1, own(&DinoCollider::Count_Vehicles),
                false, vehicle, expectVehicleStopped},
        RowCase{"boat", 30, 60, true, "SecondHit", 15, 1, shared(&DinoCollider::Count_Boats), false,
                wreckedLook, expectWreckShownIntactKept},
        RowCase{"schoolAsset", 30, 60, true, "SecondHit", 15, 1,
                own(&DinoCollider::Count_schoolStuff)},
        RowCase{"busstation", 60, 100, false, "SecondHit", 15, 1,
                own(&DinoCollider::Count_Busstation), false, wreckedLook,
                expectWreckShownIntactKept},
        RowCase{"OilTanker", 60, 100, false, "SecondHit", 15, 1,
                own(&DinoCollider::Count_OilTankers), true, wreckedLook,
                expectWreckShownIntactKept},
        RowCase{"Fan", 50, 60, false, "SecondHit", 15, 1, own(&DinoCollider::Count_fan), false,
                wreckedLook, expectOnlyIntactHidden},
        RowCase{"People", 50, 80, false, "SecondHit", 15, 1, own(&DinoCollider::Count_People),
                false, person, expectPersonDown},
        RowCase{"Stag", 50, 50, false, "SecondHit", 15, 1, own(&DinoCollider::Count_Stag), false,
                animal, expectDied},
        RowCase{"Zebra", 50, 50, false, "SecondHit", 15, 1, own(&DinoCollider::Count_Zebra), false,
                animal, expectDied},
        RowCase{"Sheep", 50, 50, false, "SecondHit", 15, 1, own(&DinoCollider::Count_Sheep), false,
                animal, expectDied},
        RowCase{"DinoChild2", 200, 50, false, "SecondHit", 15, 1,
                own(&DinoCollider::Count_Prasaaurolophs), false, animal, expectDied},
        RowCase{"DinoChild1", 150, 50, false, "SecondHit", 15, 1,
                own(&DinoCollider::Count_Apatosaurus), false, animal, expectDied},
        RowCase{"Bear", 150, 50, false, "SecondHit", 15, 1, own(&DinoCollider::Count_Bear), false,
                animal, expectDied},
        RowCase{"Cow", 100, 50, false, "SecondHit", 15, 1, own(&DinoCollider::Count_Cow), false,
                animal, expectDied},
        RowCase{"SecondHit", 0, 60, false, "SecondHit", 15, 0, nullptr},
        RowCase{"Finish", 0, 0, false, "Finish", 0, 0, nullptr},
        RowCase{"Untagged", 0, 0, false, "Untagged", 0, 0, nullptr}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.tag); });

// ---- Consequences of the row order. ----

TEST_F(DinoContact, ALaterContactIsRowThirtySixOnly) {
  // The first contact scores 2 and retags the fence as SecondHit, so both later contacts reach row
  // 36. That row gives no points, and it pushes and refreshes the HUD only once the first knock's
  // body is gone.
  eng::GameObject& fence = prop("WoodFench");
  handler->CollionChecker(fence);
  seconds(1);
  // A text no row would write, so that any refresh of the HUD shows.
  handler->Text_ScoreInGame->setText("stale");
  const eng::vec3 velocity = bodyOf(fence)->velocity();
  handler->CollionChecker(fence);  // within 3 s: the body is still there, nothing is pushed
  frames(2);
  EXPECT_EQ(handler->ScoreInGame, 2);
  // The fence may still be moving from the first knock, so the change in speed is compared and not
  // the speed itself.
  EXPECT_NEAR(
      glm::dot(bodyOf(fence)->velocity() - velocity, glm::normalize(controller->DinoMovement)), 0,
      1e-3);
  EXPECT_EQ(handler->Text_ScoreInGame->text(), "stale");

  // With the second and the two frames above this makes a little over 3 s since the knock.
  seconds(2.1f);
  ASSERT_EQ(bodyOf(fence), nullptr);  // the knock's body is gone after 3 s
  handler->CollionChecker(fence);
  frames(2);
  EXPECT_EQ(handler->ScoreInGame, 2);
  ASSERT_NE(bodyOf(fence), nullptr);
  // The 60 is row 36's own push; the fence's first knock was 50. The body is new, so its whole
  // speed comes from this push.
  EXPECT_NEAR(pushAlongTravel(fence), 60, 1e-2);
  EXPECT_EQ(handler->Text_ScoreInGame->text(), "Damage   2");
}

// `counted` stands for two results, the rise of Count_Soldier and the number of markers, as each
// counted soldier makes one marker.
struct SoldierCase {
  const char* name;
  bool hasBody;
  bool debrisLayerHandler;
  int counted;
  int score;
  float healthLeft;
};

// The count, the 10 points and the marker come only for a soldier without a body. The dinosaur
// takes 1000 health with or without one, and 100 more from a bodiless soldier: 5000 - 100 - 1000
// leaves 3900. A projectile takes 1000.
TEST_F(DinoContact, SoldierRowsThreeAndTwentySeven) {
  const SoldierCase cases[] = {
      {"bodiless, dinosaur", false, false, 1, 10, 5000 - 100 - 1000},
      {"with a body, dinosaur", true, false, 0, 0, 5000 - 1000},
      {"bodiless, projectile", false, true, 1, 10, 5000 - 1000},
  };
  for (const SoldierCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter is static and the first two cases share a handler, so both the count and the
    // score would carry over between cases.
    DinoCollider::Count_Soldier = 0;
    DinoCollider& h = c.debrisLayerHandler ? debrisLayerHandler() : *handler;
    h.ScoreInGame = 0;
    eng::GameObject& obj = soldier(5000);
    if (c.hasBody) obj.addComponent<eng::Rigidbody>();
    const int markersBefore = markerCount();
    h.CollionChecker(obj);
    EXPECT_EQ(DinoCollider::Count_Soldier, c.counted);
    EXPECT_EQ(h.ScoreInGame, c.score);
    EXPECT_EQ(markerCount() - markersBefore, c.counted);
    EXPECT_FLOAT_EQ(obj.getComponent<SoldierController>()->personHealth, c.healthLeft);
    EXPECT_EQ(obj.tag(), "Soldier");  // its death is its own business
  }
}

// A person's knock runs the completion test before the person is counted: the test sees 0 of 1,
// then the count becomes 1. The fence's knock runs it again and completes the level with 50 + 2 =
// 52 points.
TEST_F(DinoContact, KillingTheLastPersonNeededCompletesOnlyAtTheNextKnock) {
  task->Count_People = 1;
  eng::GameObject& walker = prop("People");
  // Enough for the row to run to its end; PeopleRunning is left out and the row does without it.
  walker.addComponent<eng::Animator>();
  handler->CollionChecker(walker);
  EXPECT_EQ(handler->Count_People, 1);
  EXPECT_FALSE(DinoCollider::Is_LeveComplete);  // the test ran inside the knock, before the count

  handler->CollionChecker(prop("WoodFench"));
  EXPECT_TRUE(DinoCollider::Is_LeveComplete);
  EXPECT_EQ(DinoCollider::DamageScore, 52);
}

// These two rows knock first and add their points after, so the knock shows and stores the old
// score. In the second pass the stored score falls from 3 back to 0, as the bench's knock writes
// it before the 4 points arrive.
TEST_F(DinoContact, GarbageCanAndBenchLeaveTheHudOneUpdateBehind) {
  for (const auto& [tag, points] : {std::pair{"GarbageCan", 3}, std::pair{"Bench", 4}}) {
    SCOPED_TRACE(tag);
    handler->ScoreInGame = 0;
    handler->CollionChecker(prop(tag));
    EXPECT_EQ(handler->ScoreInGame, points);
    EXPECT_EQ(handler->Text_ScoreInGame->text(), "Damage   0");
    EXPECT_EQ(eng::prefs().getInt(MyGameprefs::LevelScore), 0);
    // A house gives no points, but its knock shows and stores the score left waiting by the row
    // before.
    handler->CollionChecker(prop("House"));
    EXPECT_EQ(handler->Text_ScoreInGame->text(), "Damage   " + std::to_string(points));
    EXPECT_EQ(eng::prefs().getInt(MyGameprefs::LevelScore), points);
  }
}

// The requirements are all zero, so in mission mode this knock would complete the level. In arcade
// mode the test is skipped and the target text stays as it was, while the HUD score is still
// refreshed.
TEST_F(DinoContact, ArcadeModeSkipsTheCompletionTest) {
  eng::prefs().setInt(MyGameprefs::GameMode, 1);
  targetText->setText("untouched");
  handler->CollionChecker(prop("WoodFench"));
  EXPECT_FALSE(DinoCollider::Is_LeveComplete);
  EXPECT_EQ(targetText->text(), "untouched");
  EXPECT_EQ(handler->Text_ScoreInGame->text(), "Damage   2");
}

// A requirement of zero is met from the start, so the first knock completes the level with 2
// points. Completion does not fix the score for good: the next knock runs the test again and
// writes 2 + 7 = 9.
TEST_F(DinoContact, AllZeroRequirementsCompleteAtTheFirstKnockAndRefreezeLater) {
  task->TargetCount = 4;
  handler->CollionChecker(prop("WoodFench"));
  EXPECT_TRUE(DinoCollider::Is_LeveComplete);
  EXPECT_EQ(DinoCollider::DamageScore, 2);
  // The target line shows missions done out of TargetCount. It still reads 0, so completion does
  // not depend on it.
  EXPECT_EQ(targetText->text(), "Target   \n0 / 4");
  handler->CollionChecker(prop("Tree_Big"));
  EXPECT_EQ(DinoCollider::DamageScore, 9);
}

// The tree's 7 points meet the required damage of 5, but one unmet count is enough to hold the
// level open.
TEST_F(DinoContact, TheCompletionTestWaitsForEveryRequiredCount) {
  task->Count_Statue = 1;
  task->Count_damage = 5;
  handler->CollionChecker(prop("Tree_Big"));  // score 7, but no statue yet
  EXPECT_FALSE(DinoCollider::Is_LeveComplete);
  DinoCollider::Count_Statue = 1;  // a statue blasted elsewhere
  // The count was raised outside any contact, so no knock runs the test; calling it directly is
  // enough to complete the level.
  handler->TargetCheck();
  EXPECT_TRUE(DinoCollider::Is_LeveComplete);
  EXPECT_EQ(DinoCollider::DamageScore, 7);
}

// A touch by the dinosaur leaves the object wholly unchanged. As its tag stays, a projectile can
// still find its row afterwards.
TEST_F(DinoContact, ElectricBoxesAndOilTankersNeedAHandlerOnTheDebrisLayer) {
  for (const char* tag : {"Electric_Boxes", "OilTanker"}) {
    SCOPED_TRACE(tag);
    eng::GameObject& obj = prop(tag);
    // Hidden at first, so it would show if the row ran after all.
    child(obj, "Wrecked", false);
    handler->CollionChecker(obj);
    EXPECT_EQ(handler->ScoreInGame, 0);
    EXPECT_EQ(obj.tag(), tag);
    EXPECT_EQ(bodyOf(obj), nullptr);
    EXPECT_FALSE(obj.transform().child(0).gameObject().activeSelf());
  }
}

// The first contact retags the dumpster as Finish, a tag that scores nothing and pushes nothing,
// so the second leaves the score at 60 and the count at 1.
TEST_F(DinoContact, ADumpsterEndsFinishedAndLaterContactsDoNothing) {
  eng::GameObject& dumpster = prop("Dumpster");
  child(dumpster, "Wrecked", false);
  child(dumpster, "Intact", true);
  handler->CollionChecker(dumpster);
  handler->CollionChecker(dumpster);
  frames(2);
  EXPECT_EQ(handler->ScoreInGame, 60);
  EXPECT_EQ(handler->Count_Dumpster, 1);
  EXPECT_EQ(dumpster.tag(), "Finish");
  EXPECT_EQ(bodyOf(dumpster), nullptr);
}

TEST_F(DinoContact, AHydrantBlastsAndHurtsOnlyWhenTheDinosaurTouchesIt) {
  Dino_Obj& dino = *controller->MainDino_player;
  for (const bool byProjectile : {false, true}) {
    SCOPED_TRACE(byProjectile ? "projectile" : "dinosaur");
    // Back to full for each case, so the harm of one does not carry into the next.
    dino.DinoHealth = 100;
    DinoCollider& h = byProjectile ? debrisLayerHandler() : *handler;
    eng::GameObject& hydrant = prop("Hydrant");
    BarrelBlast& blast = hydrant.addComponent<BarrelBlast>();
    blast.BlastEffect = child(hydrant, "Blast");
    blast.DestroyBlasterArrow = child(hydrant, "Arrow", true);
    const int markersBefore = markerCount();
    h.CollionChecker(hydrant);
    EXPECT_EQ(h.ScoreInGame, 10);
    EXPECT_EQ(markerCount() - markersBefore, 1);
    EXPECT_TRUE(screens->Sound_Blast1->isPlaying());
    // The blast costs the dinosaur half of DamagePercent, and only when its own handler made the
    // contact. The points, the marker and the sound are the same for both handlers.
    EXPECT_FLOAT_EQ(dino.DinoHealth, byProjectile ? 100 : 100 - blast.DamagePercent * 0.5f);
    EXPECT_EQ(hydrant.layer(), DinoCollider::kDebrisLayer);  // the blast retags it as debris
  }
}

struct StopCase {
  const char* tag;
  int score;
  int markers;
  const char* missing;  // in the logged line
};

// A row whose object lacks what it calls ends the contact there: the steps before it stay, none
// after it run, and the next contact starts afresh.
TEST_F(DinoContact, AMissingBehaviourStopsTheContactAtThatStep) {
  const StopCase cases[] = {
      {"Hydrant", 10, 1, "BarrelBlast"},       // after its pop-up, before the blast sound
      {"Stag", 50, 0, "RoamAnim1"},            // the stag dies before its pop-up
      {"Zebra", 50, 1, "RoamAnim1"},           // the zebra's pop-up comes first
      {"People", 0, 0, "Animator"},            // before any points
      {"Soldier", 10, 1, "SoldierController"}  // after the count, before the mission row
  };
  // Gives the soldier's mission row something to count, for the check of TargetCountDone at the
  // end.
  task->Count_Soldier = 1;
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.tag);
    eng::clearLog();
    handler->ScoreInGame = 0;
    eng::GameObject& obj = prop(c.tag);
    const int markersBefore = markerCount();
    // Through the guard, which ends the contact at the missing behaviour and writes the line
    // looked for below.
    contact(*handler, obj);
    EXPECT_EQ(handler->ScoreInGame, c.score);
    EXPECT_EQ(markerCount() - markersBefore, c.markers);
    EXPECT_EQ(obj.tag(), c.tag);  // never reached the knock or row 36
    EXPECT_EQ(bodyOf(obj), nullptr);
    EXPECT_TRUE(eng::logContains(c.missing));
  }
  EXPECT_FALSE(screens->Sound_Blast1->isPlaying());
  EXPECT_EQ(task->TargetCountDone, 0);

  handler->ScoreInGame = 0;
  contact(*handler, prop("WoodFench"));
  EXPECT_EQ(handler->ScoreInGame, 2);
}

// The points come before the sound and the push after it. With two sounds out of three the contact
// stops in between: 8 points are kept and no body is added.
TEST_F(DinoContact, ATallTreeNeedsThreeFallingSounds) {
  eng::GameObject& tree = prop("Tree_Tall");
  for (int i = 0; i < 2; ++i) {
    eng::GameObject& source = eng::createObject(*world, "TreeSound");
    sound(source);
    handler->Sound_Tree.emplace_back(source);
  }
  contact(*handler, tree);
  EXPECT_EQ(handler->ScoreInGame, 8);
  EXPECT_EQ(bodyOf(tree), nullptr);
  EXPECT_TRUE(eng::logContains("Sound_Tree"));
}

// Each kill is a new soldier without a body, so each is counted. With two required, the first
// writes 1/2 and the second finishes the row. The third still raises Count_Soldier to 3 but
// changes neither the row nor TargetCountDone.
TEST_F(DinoContact, MissionRowsCountUpToTheRequiredNumber) {
  task->Count_Soldier = 2;
  eng::GameObject& row = missionRow("Kill Soldiers");
  task->TickObj_Soldier = row;
  const char* expected[] = {"Kill Soldiers: 1/2", "Task Completed", "Task Completed"};
  for (int kill = 0; kill < 3; ++kill) {
    handler->CollionChecker(soldier(5000));
    EXPECT_EQ(rowText(row).text(), expected[kill]);
  }
  EXPECT_EQ(rowText(row).color(), eng::vec4(0, 1, 0, 1));
  EXPECT_EQ(task->TargetCountDone, 2);  // the third soldier is beyond the requirement
  EXPECT_EQ(DinoCollider::Count_Soldier, 3);
}

// One of two cows fills the row as 1/2 and counts once towards TargetCountDone, and the HUD then
// shows the cow's 100 points in place of the stale text.
TEST_F(DinoContact, AnimalRowsRefreshTheHudScoreWithTheirMissionRow) {
  task->Count_Cow = 2;
  eng::GameObject& row = missionRow("Cows");
  task->TickObj_Cow = row;
  eng::GameObject& cow = prop("Cow");
  animal(*this, *handler, cow);
  handler->Text_ScoreInGame->setText("stale");
  // Arcade mode keeps the completion test out of this contact; the mission row is counted all the
  // same.
  eng::prefs().setInt(MyGameprefs::GameMode, 1);
  handler->CollionChecker(cow);
  EXPECT_EQ(rowText(row).text(), "Cows: 1/2");
  EXPECT_EQ(task->TargetCountDone, 1);
  EXPECT_EQ(handler->Text_ScoreInGame->text(), "Damage   100");
}

// `remain` is the number reached so far, not the number still to go; `main` is the number
// required.
struct RowTextCase {
  const char* label;
  int remain;
  int main;
  const char* expected;
};

// The count is written into the label itself, so each call has to remove what the last one added.
// A count of 1 adds to the whole label; a higher one first cuts the label at its first colon, if
// it has one. Reaching or passing the requirement replaces the text altogether.
TEST_F(DinoContact, CheckDataObjRewritesTheLabel) {
  const RowTextCase cases[] = {
      {"Destroy Tankers", 1, 3, "Destroy Tankers: 1/3"},
      {"Destroy Tankers: 1/3", 2, 3, "Destroy Tankers: 2/3"},
      {"Smash: the boats", 1, 3, "Smash: the boats: 1/3"},  // the first kill keeps it all
      {"Smash: the boats: 1/3", 2, 3, "Smash: 2/3"},        // later ones cut at the first ':'
      {"No colon", 2, 3, "No colon: 2/3"},
      {"Destroy Tankers: 2/3", 3, 3, "Task Completed"},
      {"Destroy Tankers", 4, 3, "Task Completed"},
  };
  for (const RowTextCase& c : cases) {
    SCOPED_TRACE(c.label);
    eng::GameObject& row = missionRow(c.label);
    handler->CheckDataObj(row, &rowText(row), c.remain, c.main, "");
    EXPECT_EQ(rowText(row).text(), c.expected);
    // The green colour marks a finished row only, so an unfinished one must not have it.
    const bool done = c.remain >= c.main;
    EXPECT_EQ(rowText(row).color() == eng::vec4(0, 1, 0, 1), done);
  }
  eng::GameObject& orphan = missionRow("Untouched");
  // Without a row object the call does nothing, even though the text it is given exists.
  handler->CheckDataObj(nullptr, &rowText(orphan), 1, 3, "");
  EXPECT_EQ(rowText(orphan).text(), "Untouched");
}

struct BreathCase {
  float health;
  float expectedHealth;
};

// A pick-up adds 60 and stops at full health: 30 becomes 90, while 50 would reach 110 and is held
// at 100. Health below zero is not raised to zero first, so -20 becomes 40. The bar shows the new
// health as a share of DinoMainHealth.
TEST_F(DinoContact, BreathHealsNeverAboveFullHealth) {
  const BreathCase cases[] = {{30, 90}, {50, 100}, {100, 100}, {-20, 40}};
  Dino_Obj& dino = *controller->MainDino_player;
  for (const BreathCase& c : cases) {
    SCOPED_TRACE(c.health);
    dino.DinoHealth = c.health;
    eng::GameObject& pickUp = prop("breath");
    handler->CollionChecker(pickUp);
    EXPECT_FLOAT_EQ(dino.DinoHealth, c.expectedHealth);
    EXPECT_FLOAT_EQ(healthBar->fillAmount(), c.expectedHealth / dino.DinoMainHealth);
    EXPECT_FALSE(pickUp.activeSelf());
  }
  eng::GameObject& untouched = prop("breath");
  // Low enough that a heal by mistake would show.
  dino.DinoHealth = 10;
  debrisLayerHandler().CollionChecker(untouched);  // a projectile does not pick it up
  EXPECT_FLOAT_EQ(dino.DinoHealth, 10);
  EXPECT_TRUE(untouched.activeSelf());
}

// Both markers are followed to the end of their flight, and both must end at the same spot. Clone2
// refers to the one made second.
TEST_F(DinoContact, APalmTreeMakesTwoMarkersThatFlyAlike) {
  handler->CollionChecker(prop("Tree_Palm"));
  std::vector<eng::GameObject*> markers;
  for (const auto& object : eng::objects(*world)) {
    if (object->name() == "ScoreMarker(Clone)") markers.push_back(object.get());
  }
  // Stops the test here on any other number, as the next line reads the second marker.
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(popups->Clone2.get(), markers[1]);
  seconds(1.1f);
  for (const eng::GameObject* marker : markers) {
    const eng::vec3 at = marker->transform().localPosition();
    EXPECT_NEAR(at.x, 0.615f, 1e-4);
    EXPECT_NEAR(at.y, 0.9175f, 1e-4);
  }
}

// Nothing calls the handler here: the fence is set beside the dinosaur and physics must report the
// touch. Further contacts in these frames add no points, since the fence is already tagged
// SecondHit.
TEST_F(DinoContact, ThePhysicsContactOfTheDinosaurRunsTheTable) {
  eng::GameObject& fence = prop("WoodFench");
  fence.transform().setPosition(dinoRoot->transform().position() +
                                1.2f * dinoRoot->transform().right());
  frames(3);
  EXPECT_EQ(fence.tag(), "SecondHit");
  EXPECT_EQ(handler->ScoreInGame, 2);
}

// A DinoObjCollider on an ordinary object keeps its points to itself but raises the shared
// counters. Its first frame neither zeroes those counters nor replaces the dinosaur's handler in
// myScript.
TEST_F(DinoContact, ObjectHandlersKeepTheirOwnScoreAndShareTheStatics) {
  // Set after the dinosaur's own first frame, so only the new handler's first frame could clear
  // it.
  DinoCollider::Count_Soldier = 3;
  eng::GameObject& holder = eng::createObject(*world, "Crusher");
  DinoObjCollider& crusher = holder.addComponent<DinoObjCollider>();
  frames(1);  // no first-frame reset, no publishing
  EXPECT_EQ(DinoCollider::Count_Soldier, 3);
  EXPECT_EQ(DinoCollider::myScript.get(), handler);

  eng::GameObject& boat = prop("boat");
  child(boat, "Wrecked");
  crusher.CollionChecker(boat);
  EXPECT_EQ(crusher.ScoreInGame, 30);
  EXPECT_EQ(handler->ScoreInGame, 0);
  EXPECT_EQ(DinoCollider::Count_Boats, 1);
  EXPECT_EQ(eng::prefs().getInt(MyGameprefs::LevelScore), 0);  // no HUD text, nothing stored
  EXPECT_EQ(handler->Text_ScoreInGame->text(), "");
}

using DinoHandlerStart = DinoScene;

// Works on the bare scene, because DinoContact's set-up would already have run the first frame
// that is under test.
TEST_F(DinoHandlerStart, TheDinosaurHandlersFirstFrameResetsItsStatics) {
  // Values other than zero, given before the dinosaur exists, so a zero afterwards can only come
  // from the set-up and its first frame.
  DinoCollider::Count_Statue = 4;
  DinoCollider::Count_Tanker = 5;
  DinoCollider::Count_Soldier = 6;
  DinoCollider::Count_Boats = 7;
  DinoCollider::DamageScore = 8;
  buildLevel();
  buildDino();
  frames(1);
  EXPECT_EQ(DinoCollider::Count_Statue, 0);
  EXPECT_EQ(DinoCollider::Count_Tanker, 0);
  EXPECT_EQ(DinoCollider::Count_Soldier, 0);
  EXPECT_EQ(DinoCollider::DamageScore, 0);
  EXPECT_EQ(DinoCollider::Count_Boats, 7);  // reset by the mission assignment instead
}

}  // namespace
}  // namespace dino::test
