// Tanks, static targets and the gunship (TanksAi), jeeps and gun towers in the arena.

#include "dino/dino_collider.h"
#include "dino/dino_obj.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/particle_effect.h"
#include "level/city_task_script.h"
#include "level/game_timer_handler.h"
#include "level/play_area.h"
#include "opponent_scene.h"
#include "opponents/bullet_type.h"
#include "opponents/jeep_controller.h"
#include "opponents/my_bullet.h"
#include "opponents/tanks_ai.h"
#include "opponents/tower_guns_ai.h"

namespace opponents::test {
namespace {

// Yaw that turns an opponent's +Z from `at` toward the arena's centre.
float facingCentre(eng::vec3 at) {
  // The direction to the centre is the negated position, and atan2 takes x before z because a yaw
  // of 0 looks along +Z. From {140, 0, 0} the result is -90 degrees, which looks along -X.
  return glm::degrees(std::atan2(-at.x, -at.z));
}

class Vehicles : public OpponentScene {
 protected:
  void SetUp() override {
    OpponentScene::SetUp();
    startLevel(11);  // two helicopters (boats), seventeen soldiers, four tankers
    placeDino({0, 0.2f, 0});
  }

  float health() const { return dino().DinoHealth; }
  // Counts the shells that are active now, not the shells fired so far: one that has gone back to
  // the pool is inactive and drops out.
  int shellsOut() const {
    int out = 0;
    for (const eng::Transform* shell : bullets().AllBullets_Ai->transform().children())
      out += shell->gameObject().activeSelf() ? 1 : 0;
    return out;
  }
  // Muzzle flashes are found by the name of their copies. Objects already marked for destruction
  // are skipped, since they can still be listed although their flash is over.
  int flashCopies() const {
    int copies = 0;
    for (const auto& o : eng::objects(*world_))
      copies += !o->isDestroying() && o->name() == "MuzzleFlashTemplate(Clone)" ? 1 : 0;
    return copies;
  }
  // Runs until a jeep's burst flashes, at most `limit` seconds.
  bool untilFlash(float limit) {
    for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
      runFrames(1);
      if (flashCopies() > 0) return true;
    }
    return false;
  }
  // The tank is turned after it is made, toward the origin where SetUp puts the dinosaur.
  TanksAi& tankFacing(eng::vec3 at, const content::TankSetup& setup = {}) {
    TanksAi& made = tank(at, setup);
    made.transform().setEulerAngles({0, facingCentre(at), 0});
    return made;
  }
};

TEST_F(Vehicles, ATankWakesAt180AndFiresItsFirstShellAFifthOfASecondLater) {
  // The first tank is half a unit outside its wake distance and the second well inside, so one
  // frame is enough to tell them apart.
  TanksAi& far = tank({0, 0, 180.5f}, {.wakeDistance = 180, .fixedPost = true});
  TanksAi& near = tankFacing({140, 0, 0}, {.damage = 3, .wakeDistance = 180, .fixedPost = true});
  runFrames(1);
  EXPECT_FALSE(far.StartedFollowing);
  EXPECT_TRUE(near.StartedFollowing) << "also before the level has started";
  EXPECT_TRUE(near.CanFollow);
  // With the first frame, the checks fall at about 0.17 and 0.27 s after waking, on either side of
  // the 0.2 s to the first shell. Half a second later the damage of 3 has landed.
  runSeconds(0.15f);
  EXPECT_EQ(shellsOut(), 0);
  runSeconds(0.1f);
  EXPECT_EQ(shellsOut(), 1);
  EXPECT_FLOAT_EQ(health(), 100) << "the hit comes half a second after the shot";
  runSeconds(0.5f);
  EXPECT_FLOAT_EQ(health(), 97);
}

TEST_F(Vehicles, TheTenthFireballBlowsUpATankOnce) {
  TanksAi& t = tank({0, 0, 200}, {.health = 100});
  eng::GameObject& body = t.gameObject();
  runFrames(2);
  // Damage 0 stands for the dinosaur's own hit of 10. Nine hits leave 10 of 100, a bar at a tenth,
  // and the tenth hit reaches zero.
  for (int i = 0; i < 9; ++i) t.RecieveDamage(0);
  EXPECT_FALSE(t.IsBlasted);
  EXPECT_NEAR(barFill(*t.HealthObj), 0.1f, 1e-5);
  t.RecieveDamage(0);
  EXPECT_TRUE(t.IsBlasted);
  EXPECT_EQ(body.tag(), "SecondHit");
  EXPECT_EQ(body.layer(), DinoCollider::kDebrisLayer);
  EXPECT_EQ(DinoCollider::Count_Tanker, 1);
  EXPECT_EQ(handler().ScoreInGame, 25);
  EXPECT_EQ(tasks().TargetCountDone, 1);
  EXPECT_FALSE(t.DestroyObj->activeSelf());
  EXPECT_TRUE(t.BlastEffect->activeSelf());
  EXPECT_FALSE(t.HealthObj->activeSelf());
  EXPECT_FALSE(t.m_agent->enabled());
  for (const eng::Ref<eng::Rigidbody>& part : t.ChildObjectForBlast)
    EXPECT_FALSE(part->isKinematic());
  // The body is asked for its Rigidbody each time instead of keeping a pointer, because the
  // component is there only while the wreck is thrown and is gone after 3 s.
  ASSERT_NE(body.getComponent<eng::Rigidbody>(), nullptr) << "the wreck is thrown";
  runSeconds(3.1f);
  EXPECT_EQ(body.getComponent<eng::Rigidbody>(), nullptr) << "and settles 3 s later";

  // Another fireball finds a wreck: the contact table's debris row, nothing counted.
  handler().FromBulletHit(body, nullptr);
  EXPECT_EQ(DinoCollider::Count_Tanker, 1);
  EXPECT_EQ(handler().ScoreInGame, 25);
}

TEST_F(Vehicles, BlastsCountTankersStatuesAndMailboxesForTheirTargets) {
  tasks().Count_Statue = 1;  // this level asks for no statue; count one here
  // The count is held by reference, so each check reads the counter as it stands after the blow
  // and not as it was when the table was built.
  struct Case {
    const char* name;
    TanksAi& target;
    const int& count;
    int score;
  };
  const Case cases[] = {
      {"tanker", tank({0, 0, 300}), DinoCollider::Count_Tanker, 25},
      {"statue", statue({60, 0, 300}), DinoCollider::Count_Statue, 50},
      {"mailbox: the gunship counts for the boat target", gunship({-60, 10, 300}),
       DinoCollider::Count_Boats, 70},
  };
  runFrames(2);
  int score = 0;
  int done = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Damage equal to full health blasts each target in one call, whatever its health. The score
    // is kept as a running total: 25, then 75, then 145.
    c.target.RecieveDamage(static_cast<int>(c.target.TankMainHealth));
    score += c.score;
    EXPECT_EQ(c.count, 1);
    EXPECT_EQ(handler().ScoreInGame, score);
    EXPECT_EQ(tasks().TargetCountDone, ++done);
    EXPECT_EQ(c.target.gameObject().tag(), "SecondHit");
  }
}

TEST_F(Vehicles, ATankWithANextMissionOpensTheMissionCompletePage) {
  TanksAi& t = tank({0, 0, 300});
  eng::GameObject& next = eng::createObject(*world_, "NextMission");
  // The object starts inactive, so finding it active below shows that the blast switched it on.
  next.setActive(false);
  t.Nextmission = next;
  runFrames(2);
  t.RecieveDamage(1000);
  // No frame runs between the blow and these two checks, so both changes happen inside
  // RecieveDamage; the page itself is looked for 1.2 s later.
  EXPECT_TRUE(PlayArea::IsIn_missionComplete);
  EXPECT_TRUE(next.activeSelf());
  runSeconds(1.2f);
  EXPECT_TRUE(object("MissionCompletePage")->activeSelf());
}

TEST_F(Vehicles, TanksHoldFireOnceTheLevelIsDecidedButJeepsGoOnAiming) {
  TanksAi& t = tankFacing({60, 0, 0}, {.fixedPost = true});
  jeep({0, 0, 30});
  runSeconds(0.3f);
  ASSERT_EQ(shellsOut(), 1);
  // The shell was fired at about 0.2 s and its hit is due half a second after that. Setting the
  // flag at 0.3 s catches it in between, so the hit must cost nothing.
  PlayArea::IsIn_missionComplete = true;  // the shell in flight lands on nothing
  EXPECT_TRUE(untilFlash(6)) << "the jeep still aims and flashes";
  runSeconds(1);
  EXPECT_FLOAT_EQ(health(), 100);
  // None out means that the first shell has gone back to the pool and that no other is in flight.
  EXPECT_EQ(shellsOut(), 0);
  EXPECT_TRUE(t.CanFollow);
}

TEST_F(Vehicles, AJeepDrivesUpStopsShortAndSwingsItsGunAtAHundredDegreesASecond) {
  JeepController& j = jeep({0, 0, 120}, {.speed = 20, .fireDelay = 1});
  runFrames(2);
  // The setup asks for more than a jeep allows: speed 20 is cut to 15, for the agent too, and a
  // fire delay of 1 s is raised to 1.5 s.
  EXPECT_FLOAT_EQ(j.Vehicle_Speed, 15);
  EXPECT_FLOAT_EQ(j.Agent()->speed(), 15);
  EXPECT_FLOAT_EQ(j.VehicleFire_Delay, 1.5f);
  // From 120 to 35 is 85 units, about 6 s at 15 units a second, so the limit of 900 frames, or 15
  // s, leaves ample time.
  for (int i = 0; i < 900 && flag(j, "isMoving"); ++i) runFrames(1);
  ASSERT_FALSE(flag(j, "isMoving"));
  EXPECT_NEAR(glm::distance(j.transform().position(), dinoPosition()), 35, 3);

  // Right after a burst the gun aims again: turned away, each aim step closes at most 100
  // degrees a second of frame time.
  ASSERT_TRUE(untilFlash(4));
  j.Gun->transform().setEulerAngles({0, 0, 0});  // facing away from the dinosaur
  // Two frames pass before the first reading, so that ShootAngle already reflects the gun's new
  // direction.
  runFrames(2);
  const double before = number(j, "ShootAngle");
  runFrames(6);
  const double after = number(j, "ShootAngle");
  // Six frames at 100 degrees a second close 10 degrees. The gun was turned about 180 degrees
  // away, so it cannot reach its aim in that time.
  EXPECT_NEAR(before - after, 6 * 100.0 / 60, 1.0);
  EXPECT_FLOAT_EQ(health(), 100) << "a jeep's fire costs nothing";
}

TEST_F(Vehicles, ATowerFiresWithinEightyUnitsOnlyWithAClearLineOfFire) {
  TowerGunsAi& gun = tower({60, 0.15f, 0});
  // The expected health comes from the tower's own damage, so the test holds for whatever value
  // the tower is given.
  const float hit = 100 - gun.DamagePercent;
  runSeconds(1.05f);
  EXPECT_EQ(shellsOut(), 1);
  EXPECT_FLOAT_EQ(health(), 100);
  runSeconds(0.5f);
  EXPECT_FLOAT_EQ(health(), hit);

  eng::GameObject& cover = wall({30, 8, 0}, {1, 20, 20});
  runSeconds(4);
  EXPECT_FALSE(flag(gun, "DinoVisible"));
  EXPECT_FLOAT_EQ(health(), hit);
  // The wall has to go before the next step, so that only the distance, 90 units against a range
  // of 80, can keep the tower silent.
  eng::destroy(cover);

  placeDino({-30, 0.2f, 0});  // 90 units off
  runSeconds(4);
  EXPECT_FALSE(flag(gun, "StartShooting"));
  EXPECT_FLOAT_EQ(health(), hit);
}

TEST_F(Vehicles, ADestroyedTowerFallsSilentButItsLastShotLands) {
  TowerGunsAi& gun = tower({60, 0.15f, 0});
  const float hit = 100 - gun.DamagePercent;
  runSeconds(1.05f);
  // The tower is destroyed while this shell is still out. No frame runs during the blows, so the
  // hit is still pending when the tower is blasted.
  ASSERT_EQ(shellsOut(), 1);
  while (!gun.IsBlasted) gun.RecieveDamage();
  EXPECT_TRUE(gun.IsBlasted);
  EXPECT_EQ(gun.gameObject().tag(), "SecondHit");
  EXPECT_TRUE(gun.BlastEffect->activeSelf());
  const eng::quat facing = gun.transform().rotation();
  runSeconds(0.5f);
  EXPECT_FLOAT_EQ(health(), hit);
  // The new place is about 36 units from the tower, within its range and in another direction. A
  // working tower would turn and fire, so unchanged health and rotation show that this one does
  // neither.
  placeDino({40, 0.2f, 30});
  runSeconds(5);
  EXPECT_FLOAT_EQ(health(), hit);
  // For unit quaternions a dot product of 1 means the same orientation.
  EXPECT_NEAR(glm::dot(gun.transform().rotation(), facing), 1, 1e-5) << "it no longer turns";
}

TEST_F(Vehicles, TheDinosaursFireballsWearATowerHeadDown) {
  TowerGunsAi& gun = tower({40, 0.15f, 0});
  beginPlay();
  runFrames(2);
  MyBullet& shot =
      *bullets().AllBullets->transform().child(0).gameObject().getComponent<MyBullet>();
  // The shot covers about 32 units, from x 10 and height 11 down to the tower at x 40, and must
  // take off exactly one hit of the dinosaur's damage within 0.3 s.
  shot.transform().setPosition({10, 11, 0});
  shot.transform().lookAt(gun.transform().position());
  shot.canMove = true;
  shot.gameObject().setActive(true);
  runSeconds(0.3f);
  EXPECT_FLOAT_EQ(gun.TankHealth, gun.TankMainHealth - dino().MakeDamage);
}

TEST_F(Vehicles, AJeepStopsWhenTheLevelCompletes) {
  // The jeep has about 115 units to drive before it would stop by itself, so after 2 s it is still
  // moving and only the completed level can halt it.
  JeepController& j = jeep({0, 0, 150});
  runSeconds(2);
  ASSERT_TRUE(flag(j, "isMoving"));
  DinoCollider::Is_LeveComplete = true;
  runFrames(1);
  EXPECT_TRUE(flag(j, "isStoppedUpdate"));
  EXPECT_TRUE(j.Agent()->isStopped());
}

}  // namespace
}  // namespace opponents::test
