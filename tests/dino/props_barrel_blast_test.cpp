// Explosive props: the blast itself, what its box reaches, what it costs the dinosaur and the
// chain of hydrants that one blast can set off.

#include <functional>
#include <ostream>
#include <string>

#include "dino/statue.h"
#include "engine/physics/rigidbody.h"
#include "opponents/soldier_controller.h"
#include "opponents/tanks_ai.h"
#include "props_city_fixture.h"

namespace props::test {
namespace {

using eng::vec3;

// Adds nothing to the city scene; it gives the plain tests and the parameterised fixtures below a
// common base and suite name.
class BarrelBlastTest : public CityScene {};

TEST_F(BarrelBlastTest, BlastHidesThePropShowsTheEffectAndGrowsATriggerBox) {
  Hydrant h = hydrant("Hydrant", {0, 0.5f, 0});
  // An offset that is not zero shows whether the effect keeps its place when released: the prop at
  // (0, 0.5, 0) plus (0.25, 0.5, 0) is the (0.25, 1, 0) expected below.
  h.effect->transform().setLocalPosition({0.25f, 0.5f, 0});

  h.blast->MakeBlast();

  EXPECT_EQ(h.object->tag(), "SecondHit");
  EXPECT_FALSE(h.mesh->enabled());
  EXPECT_FALSE(h.arrow->activeSelf());
  // Released from the prop, because a child would vanish with it when the prop is deactivated.
  EXPECT_EQ(h.effect->transform().parent(), nullptr);
  EXPECT_TRUE(h.effect->activeInHierarchy());
  EXPECT_TRUE(h.effect->getComponent<eng::ParticleEffect>()->isPlaying());
  EXPECT_EQ(h.effect->transform().position(), vec3(0.25f, 1, 0));
  EXPECT_TRUE(h.box->isTrigger());
  // A side of 4 reaches 2 from the centre each way; the distances in the reach and chain tests
  // rest on this.
  EXPECT_EQ(h.box->size(), vec3(4));

  // Still there at 0.15 s and gone at 0.25 s, so the deactivation falls between the two.
  runSeconds(0.15f);
  EXPECT_TRUE(h.object->activeSelf());
  runSeconds(0.1f);
  EXPECT_FALSE(h.object->activeSelf());
  EXPECT_TRUE(h.effect->activeInHierarchy());  // the effect outlives the prop
}

// Each MakeBlast queues a deactivation of its own. With the calls at 0 and 0.1 s, the first has
// run by 0.25 s and the second by 0.35 s.
TEST_F(BarrelBlastTest, ASecondBlastWhileBlowingOnlyPutsOffTheDeactivation) {
  Hydrant h = hydrant("Hydrant", {0, 0.5f, 0});
  h.blast->MakeBlast();
  runSeconds(0.1f);
  h.blast->MakeBlast();
  // The growth does not add up: a second blast leaves the side at 4.
  EXPECT_EQ(h.box->size(), vec3(4));
  runSeconds(0.15f);  // the first deactivation has run
  EXPECT_FALSE(h.object->activeSelf());
  // Shown again by hand, or the second deactivation would have nothing visible to do.
  h.object->setActive(true);
  runSeconds(0.1f);  // so does the second
  EXPECT_FALSE(h.object->activeSelf());
}

// The blast reaches the mesh through myobj, so with that cleared the retag still happens and the
// mesh simply stays on.
TEST_F(BarrelBlastTest, WithoutAMeshTheBlastStillRuns) {
  Hydrant h = hydrant("Hydrant", {0, 0.5f, 0});
  h.blast->myobj = nullptr;
  h.blast->MakeBlast();
  EXPECT_EQ(h.object->tag(), "SecondHit");
  EXPECT_TRUE(h.mesh->enabled());
}

// A missing effect or marker stops the blast at that step: no retag, no deactivation.
struct MissingPartCase {
  std::string name;
  // A pointer to member, so that one test body can clear whichever reference the case names.
  eng::Ref<eng::GameObject> BarrelBlast::*part;
  // Tells how far the blast got: the effect is released before the marker is used, so it shows
  // when only the marker is missing.
  bool effectReleased;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Failures then print the case's name instead of its raw bytes.
void PrintTo(const MissingPartCase& c, std::ostream* os) {
  *os << c.name;
}

class MissingPartTest : public BarrelBlastTest,
                        public ::testing::WithParamInterface<MissingPartCase> {};

TEST_P(MissingPartTest, DinosaurTouchingTheHydrantScoresButTheBlastAndTheHurtStop) {
  const MissingPartCase& c = GetParam();
  Hydrant h = hydrant("Hydrant", {0, 0.5f, 0});
  // Only the blast's own reference is cleared; h.effect still leads to the object for the checks
  // below.
  h.blast->*c.part = nullptr;

  dinosaurTouches(*h.object);
  runSeconds(0.5f);

  // The points are given before the blast, so they stand although the blast stops. The hurt would
  // come after it, so health stays at 100.
  EXPECT_EQ(handler->ScoreInGame, 10);
  EXPECT_EQ(h.object->tag(), "Hydrant");
  EXPECT_TRUE(h.object->activeSelf());
  EXPECT_FALSE(h.box->isTrigger());
  EXPECT_TRUE(h.mesh->enabled());
  EXPECT_EQ(h.effect->activeSelf(), c.effectReleased);
  EXPECT_EQ(health->DinoHealth, 100);
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Parts, MissingPartTest,
    ::testing::Values(MissingPartCase{"Effect", &BarrelBlast::BlastEffect, false},
                      MissingPartCase{"Marker", &BarrelBlast::DestroyBlasterArrow, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(BarrelBlastTest, DinosaurTouchingAHydrantScoresBlastsAndLosesAQuarterOfItsHealth) {
  Hydrant h = hydrant("Hydrant", {0, 0.5f, 0});

  dinosaurTouches(*h.object);

  EXPECT_EQ(handler->ScoreInGame, 10);
  EXPECT_EQ(h.object->tag(), "SecondHit");
  EXPECT_FLOAT_EQ(health->DinoHealth, 75);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.75f);
  runSeconds(0.25f);
  EXPECT_FALSE(h.object->activeSelf());
  // Looked at again once the prop is gone: one touch costs 25 once, not 25 for each frame of
  // contact.
  EXPECT_FLOAT_EQ(health->DinoHealth, 75);
}

// The blast's cost to the dinosaur: health, bar fill and whether the level is failed.
struct ShotCase {
  std::string name;
  bool missionPageUp;
  float healthBefore;
  // Half of this is taken off as health points: 50 costs 25, and 7 costs 3.5.
  int damagePercent;
  float healthAfter;
  // Stops at 0 even where healthAfter is negative.
  float fill;
  bool fails;
};

void PrintTo(const ShotCase& c, std::ostream* os) {
  *os << c.name;
}

class ShotDinoTest : public BarrelBlastTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(ShotDinoTest, TakesHalfTheDamagePercentAndFailsTheLevelWhenTheBarEmpties) {
  const ShotCase& c = GetParam();
  Hydrant h = hydrant("Hydrant", {0, 0.5f, 0});
  h.blast->DamagePercent = c.damagePercent;
  health->DinoHealth = c.healthBefore;
  // Health and bar start in step, because a spared dinosaur's bar is not redrawn: with 40 of 100
  // it must still read 0.4 afterwards.
  bar->setFillAmount(c.healthBefore / health->DinoMainHealth);
  PlayArea::IsIn_missionComplete = c.missionPageUp;

  h.blast->ShotDino();

  EXPECT_FLOAT_EQ(health->DinoHealth, c.healthAfter);
  EXPECT_FLOAT_EQ(bar->fillAmount(), c.fill);
  // No frame has run since the shot, so this sees the failure as a pending call and not its
  // outcome.
  EXPECT_EQ(PlayArea::mYScript->isInvoking("makeFailForce"), c.fails);
}

// The last two cases mark the limit: exactly 0 already fails the level, and 10 less 25 is kept as
// -15 while the bar shows 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShotDinoTest,
    ::testing::Values(ShotCase{"FullHealth", false, 100, 50, 75, 0.75f, false},
                      ShotCase{"OddDamageKeepsTheHalf", false, 100, 7, 96.5f, 0.965f, false},
                      ShotCase{"MissionPageUp", true, 40, 50, 40, 0.4f, false},
                      ShotCase{"DownToExactlyZero", false, 25, 50, 0, 0, true},
                      ShotCase{"BelowZeroIsNotBounded", false, 10, 50, -15, 0, true}),
    [](const auto& info) { return info.param.name; });

// 20 less 25 empties the bar. The failure is delayed: none after 0.25 s, exactly one call after
// 0.35 s.
TEST_F(BarrelBlastTest, EmptyingTheBarFailsTheLevelAFewTenthsLater) {
  Hydrant h = hydrant("Hydrant", {0, 0.5f, 0});
  health->DinoHealth = 20;
  h.blast->ShotDino();
  runSeconds(0.25f);
  EXPECT_EQ(screenArea->failCalls, 0);
  runSeconds(0.1f);
  EXPECT_EQ(screenArea->failCalls, 1);
}

// What one object inside the blast box suffers, by its tag.
struct ReachCase {
  std::string tag;
  // Runs on both the near and the far object, so that the two differ only in distance; `check` is
  // asked of the near one alone.
  std::function<void(eng::GameObject&)> fit;    // the behaviours it carries
  std::function<bool(eng::GameObject&)> check;  // what must hold after the blast
};

void PrintTo(const ReachCase& c, std::ostream* os) {
  *os << c.tag;
}

// The object must carry a SoldierController; healthOf tests for it first.
float soldierHealth(eng::GameObject& o) {
  return o.getComponent<SoldierController>()->personHealth;
}
float tankHealth(eng::GameObject& o) {
  return o.getComponent<TanksAi>()->TankHealth;
}
// The health of whatever opponent `o` carries; 0 for none.
float healthOf(eng::GameObject& o) {
  if (o.getComponent<SoldierController>()) return soldierHealth(o);
  return o.getComponent<TanksAi>() ? tankHealth(o) : 0;
}
// Smashing a prop changes its tag and layer and gives it a body, so each of these has to be as it
// was.
bool untouched(eng::GameObject& o, const std::string& tag) {
  return o.activeSelf() && o.tag() == tag && o.layer() == 0 && !o.getComponent<eng::Rigidbody>();
}

class BlastReachTest : public BarrelBlastTest, public ::testing::WithParamInterface<ReachCase> {};

// The grown box reaches x = 2. The near object, centred at 1.5, lies within it; the far one, at 4,
// must come through unchanged.
TEST_P(BlastReachTest, WhatTheBlastBoxReaches) {
  const ReachCase& c = GetParam();
  Hydrant h = hydrant("Hydrant", {0, 0.5f, 0});
  eng::GameObject& near = boxProp("Near", {1.5f, 0.5f, 0}, c.tag);
  eng::GameObject& far = boxProp("Far", {4, 0.5f, 0}, c.tag);
  c.fit(near);
  c.fit(far);
  // Read after `fit`, which may set its own starting health.
  const float farHealth = healthOf(far);
  // Neither full nor empty, so that a change in either direction would show.
  health->DinoHealth = 50;
  runSeconds(0.05f);

  h.blast->MakeBlast();
  // Long enough for the contacts to be reported, yet short of the hydrant's deactivation.
  runSeconds(0.1f);

  EXPECT_TRUE(c.check(near)) << c.tag;
  EXPECT_TRUE(untouched(far, c.tag)) << c.tag << " beyond the blast box";
  EXPECT_FLOAT_EQ(healthOf(far), farHealth) << c.tag << " beyond the blast box";
  EXPECT_FLOAT_EQ(health->DinoHealth, 50);  // the blast alone does not hurt the dinosaur
}

// For tags that need no behaviour on the object.
const auto nothing = [](eng::GameObject&) {};

INSTANTIATE_TEST_SUITE_P(
    Tags, BlastReachTest,
    ::testing::Values(
        ReachCase{"Soldier", [](eng::GameObject& o) { o.addComponent<SoldierController>(); },
                  [](eng::GameObject& o) { return soldierHealth(o) == 0; }},
        ReachCase{"militarytanker", [](eng::GameObject& o) { o.addComponent<TanksAi>(); },
                  [](eng::GameObject& o) { return tankHealth(o) == 0; }},
        ReachCase{"wallstatue",
                  [](eng::GameObject& o) {
                    o.addComponent<Statue>();
                    auto& statue = o.addComponent<TanksAi>();
                    // More than one blast takes, so the loss can be measured: 250 down to 150 is
                    // 100, where the tanker above just ends at 0.
                    statue.TankMainHealth = statue.TankHealth = 250;
                    statue.HealthObj = o;  // the bar's scale is all the damage step needs
                  },
                  [](eng::GameObject& o) { return tankHealth(o) == 150; }},
        ReachCase{"breath", nothing, [](eng::GameObject& o) { return untouched(o, "breath"); }},
        ReachCase{"Untagged", nothing, [](eng::GameObject& o) { return untouched(o, "Untagged"); }},
        // Smashed as if the dinosaur had hit it: its points and its knock.
        ReachCase{"WoodFench", nothing,
                  [](eng::GameObject& o) {
                    // A score of exactly 2 also shows that only the near fence was smashed; the
                    // far one would have made it 4.
                    return o.tag() == "SecondHit" && o.layer() == 15 &&
                           o.getComponent<eng::Rigidbody>() &&
                           DinoCollider::myScript->ScoreInGame == 2;
                  }}),
    [](const auto& info) { return info.param.tag; });

// With 30 the soldier keeps 40, where the default leaves 0 in the reach test, so the damage
// follows the field.
TEST_F(BarrelBlastTest, DamagePercentSetsTheDamageToSoldiers) {
  Hydrant h = hydrant("Hydrant", {0, 0.5f, 0});
  h.blast->DamagePercent = 30;
  eng::GameObject& soldier = boxProp("Soldier", {0, 0.5f, 1.5f}, "Soldier");
  soldier.addComponent<SoldierController>();
  runSeconds(0.05f);
  h.blast->MakeBlast();
  runSeconds(0.1f);
  EXPECT_FLOAT_EQ(soldierHealth(soldier), 40);
}

// The blast meets three objects. The one without a controller is logged, and the soldier and the
// fence are still dealt with.
TEST_F(BarrelBlastTest, ASoldierWithoutItsControllerStopsOnlyItsOwnEvent) {
  Hydrant h = hydrant("Hydrant", {0, 0.5f, 0});
  boxProp("Dummy", {1.5f, 0.5f, 0}, "Soldier");
  eng::GameObject& soldier = boxProp("Soldier", {-1.5f, 0.5f, 0}, "Soldier");
  soldier.addComponent<SoldierController>();
  eng::GameObject& fence = boxProp("Fence", {0, 0.5f, 1.5f}, "WoodFench");
  runSeconds(0.05f);
  h.blast->MakeBlast();
  runSeconds(0.1f);
  EXPECT_TRUE(eng::logContains("SoldierController"));
  EXPECT_FLOAT_EQ(soldierHealth(soldier), 0);
  EXPECT_EQ(fence.tag(), "SecondHit");
}

// Each blast reaches 2 along x, so the first, at 0, sets off the second at 2, and that one the
// third at 4. The last stands 20 away in z, out of reach of them all.
TEST_F(BarrelBlastTest, AHydrantInTheBlastBlowsUpOnceAndHurtsTheDinosaurAgain) {
  Hydrant first = hydrant("First", {0, 0.5f, 0});
  Hydrant second = hydrant("Second", {2, 0.5f, 0});
  Hydrant third = hydrant("Third", {4, 0.5f, 0});  // reached by the second only
  Hydrant apart = hydrant("Apart", {0, 0.5f, 20});
  runSeconds(0.05f);

  dinosaurTouches(*first.object);
  runSeconds(0.1f);

  for (const Hydrant* h : {&first, &second, &third}) {
    EXPECT_EQ(h->object->tag(), "SecondHit") << h->object->name();
    EXPECT_EQ(h->box->size(), vec3(4)) << h->object->name() << " blew up once";
    EXPECT_TRUE(h->effect->activeSelf()) << h->object->name();
  }
  EXPECT_EQ(apart.object->tag(), "Hydrant");
  // Three hurts take 100 to 25 and three hits score 30. A hydrant answering twice would give 0 or
  // 40.
  EXPECT_FLOAT_EQ(health->DinoHealth, 25);  // 25 per hydrant, far from all three
  EXPECT_EQ(handler->ScoreInGame, 30);

  // The boxes overlap their neighbours while the props are still there, so the totals are checked
  // again after all have gone.
  runSeconds(0.5f);
  EXPECT_FALSE(first.object->activeSelf());
  EXPECT_FALSE(second.object->activeSelf());
  EXPECT_FALSE(third.object->activeSelf());
  EXPECT_TRUE(apart.object->activeSelf());
  EXPECT_FLOAT_EQ(health->DinoHealth, 25);
  EXPECT_EQ(handler->ScoreInGame, 30);
}

TEST_F(BarrelBlastTest, AChainAfterTheMissionIsCompleteSparesTheDinosaur) {
  Hydrant first = hydrant("First", {0, 0.5f, 0});
  Hydrant second = hydrant("Second", {2, 0.5f, 0});
  runSeconds(0.05f);
  // Set before the touch, so it spares the dinosaur both the first hurt and the chained one: 100
  // instead of 50. The chain itself still runs.
  PlayArea::IsIn_missionComplete = true;
  dinosaurTouches(*first.object);
  runSeconds(0.1f);
  EXPECT_EQ(second.object->tag(), "SecondHit");
  EXPECT_FLOAT_EQ(health->DinoHealth, 100);
}

}  // namespace
}  // namespace props::test
