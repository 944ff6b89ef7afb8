// Soldiers in the arena: waking, the chase and the stop at shooting range, shots that need a
// clear line of fire and land 0.2 s later, damage and the death that counts once.

#include <optional>

#include "content/city/explosive_props.h"
#include "dino/barrel_blast.h"
#include "dino/dino_collider.h"
#include "dino/dino_obj.h"
#include "engine/anim/animator.h"
#include "engine/input/input_system.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/particle_effect.h"
#include "level/city_task_script.h"
#include "level/play_area.h"
#include "opponent_scene.h"
#include "opponents/soldier_controller.h"

namespace opponents::test {
namespace {

const eng::vec3 kDinoAt{0, 0.2f, 0};

class Soldiers : public OpponentScene {
 protected:
  void SetUp() override {
    OpponentScene::SetUp();
    startLevel(2);  // one soldier and two tankers
    placeDino(kDinoAt);
  }

  static int anim(const SoldierController& s) { return s._animator->getInteger("AnimCount"); }

  // Runs until the soldier's muzzle flashes (a shot that sees the dinosaur), at most `limit` s.
  bool untilShot(const SoldierController& s, float limit) {
    // The limit is turned into frames of a sixtieth of a second, so 6 s is 360 frames. A flash
    // still playing from an earlier shot counts too, so a caller that wants the next shot must
    // first let the last flash end.
    for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
      runFrames(1);
      if (s.Fire_Particle->isPlaying()) return true;
    }
    return false;
  }

  float health() const { return dino().DinoHealth; }

  void fire(bool down) {
    eng::systemOf<eng::InputSystem>(*world_)->setVirtualButton("Fire1", down);
  }
};

TEST_F(Soldiers, WakeByDistanceBeforePlayAndByThemselvesAfterTheBriefing) {
  struct Case {
    const char* name;
    eng::vec3 at;
    bool autoStart;
    bool wokenBeforePlay;
  };
  // The dinosaur stands at the origin, so the first two soldiers are half a unit outside and
  // inside the wake distance of 150, on opposite sides. The third is far out of reach and can wake
  // only by its auto-start.
  const Case cases[] = {
      {"one unit beyond the wake distance", {0, 0.15f, 150.5f}, false, false},
      {"just inside it", {0, 0.15f, -149.5f}, false, true},
      {"auto-start, far away", {400, 0.15f, 0}, true, false},
  };
  std::vector<SoldierController*> made;
  for (const Case& c : cases) {
    made.push_back(&soldier(c.at, {.wakeDistance = 150, .autoStart = c.autoStart}));
  }
  runSeconds(3);
  for (std::size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(flag(*made[i], "CanFollow"), cases[i].wokenBeforePlay);
    // Awake or not, nobody moves or shoots before the level has started.
    EXPECT_NEAR(glm::distance(made[i]->transform().position(), cases[i].at), 0, 0.3f);
  }
  EXPECT_FLOAT_EQ(health(), 100);

  beginPlay();
  // The two checks, at 0.4 and 0.6 s after play begins, bracket the start delay. The first soldier
  // still sleeps then, because the dinosaur has not come nearer.
  runSeconds(0.4f);
  EXPECT_FALSE(flag(*made[2], "CanFollow")) << "the auto-start waits StartWithDelay";
  runSeconds(0.2f);
  EXPECT_TRUE(flag(*made[2], "CanFollow"));
  EXPECT_FALSE(flag(*made[0], "CanFollow"));
}

TEST_F(Soldiers, ChaseStopAtShootingRangeAndRunAgain) {
  // The soldier starts inside its wake distance and has 60 units to go before it is 80 away. Even
  // at 20 units a second that takes 3 s, so it is still running at 2.5 s.
  SoldierController& s = soldier({0, 0.15f, 140}, {.walkSpeed = 20, .wakeDistance = 150});
  beginPlay();
  runSeconds(2.5f);
  EXPECT_EQ(anim(s), 5) << "running";
  // The loop gives up after 600 frames, which is 10 s; the assertion after it tells a real stop
  // from a timeout.
  for (int i = 0; i < 600 && flag(s, "isMoving"); ++i) runFrames(1);
  ASSERT_FALSE(flag(s, "isMoving"));
  EXPECT_NEAR(glm::distance(s.transform().position(), dinoPosition()), 80, 3);
  EXPECT_EQ(anim(s), 10) << "standing and shooting";
  runSeconds(0.3f);
  EXPECT_TRUE(flag(s, "isShooting"));

  // The soldier stands near z 80, so the dinosaur is now about 280 units away. That is beyond the
  // wake distance as well as the shooting range, yet a soldier once awake keeps chasing.
  placeDino({0, 0.2f, -200});
  runSeconds(0.5f);
  EXPECT_TRUE(flag(s, "isMoving"));
  EXPECT_FALSE(flag(s, "isShooting"));
  EXPECT_EQ(anim(s), 5);
}

TEST_F(Soldiers, AShotHurtsOnlyWithAClearLineOfFireAndLandsAFifthOfASecondLater) {
  SoldierController& s = soldier({0, 0.15f, 60}, {.damage = 2, .fixedPost = true});
  beginPlay();
  ASSERT_TRUE(untilShot(s, 6));
  EXPECT_FLOAT_EQ(health(), 100) << "the shot is in flight";
  // Health is read at 0.1 s and 0.25 s after the flash, on either side of the 0.2 s delay, and
  // drops by the soldier's damage of 2.
  runSeconds(0.1f);
  EXPECT_FLOAT_EQ(health(), 100);
  runSeconds(0.15f);
  EXPECT_FLOAT_EQ(health(), 98);

  // A wall between them: the next rays meet it, no flash and no damage.
  wall({0, 6, 30}, {30, 14, 1});
  // Eight seconds is longer than the 6 s allowed for the first shot, so a soldier with a clear
  // view would have fired again.
  runSeconds(8);
  EXPECT_FALSE(flag(s, "DinoVisible"));
  EXPECT_FLOAT_EQ(health(), 98);
}

TEST_F(Soldiers, HoldFireOnceTheMissionPageIsUpOrTheLevelHasFailed) {
  SoldierController& s = soldier({0, 0.15f, 60}, {.fixedPost = true});
  beginPlay();
  PlayArea::IsIn_missionComplete = true;
  // This is the same 6 s in which a soldier at this post fires in the test above, so silence here
  // is not just a slow trigger.
  EXPECT_FALSE(untilShot(s, 6));
  EXPECT_FLOAT_EQ(health(), 100);
}

TEST_F(Soldiers, AFastTriggerIsSlowedToOneShotInOneAndAHalfSeconds) {
  SoldierController& s = soldier({0, 0.15f, 60}, {.shootPeriod = 0.5f, .fixedPost = true});
  beginPlay();
  ASSERT_TRUE(untilShot(s, 6));
  EXPECT_FLOAT_EQ(s.mf_ShootSpeed, 1.5f);
  // The first flash must be over before untilShot is called again, or it would report the old
  // shot. With 0.3 s here and 1.1 s there, 1.4 s pass in silence; the last 0.2 s reach across the
  // 1.5 s mark.
  runSeconds(0.3f);
  EXPECT_FALSE(untilShot(s, 1.1f)) << "no second shot within 1.4 s";
  EXPECT_TRUE(untilShot(s, 0.2f));
}

TEST_F(Soldiers, DamageLowersHealthAndTheBar) {
  struct Case {
    const char* name;
    float health;
    int damage;
    float left;
    bool dead;
  };
  const Case cases[] = {
      {"0 means the dinosaur's own hit damage", 100, 0, 90, false},
      {"100 kills a soldier of 100", 100, 100, 0, true},
      {"300 survives 100 at two thirds", 300, 100, 200, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoldierController& s = soldier({300, 0.15f, 0}, {.health = c.health});
    runFrames(1);
    s.RecieveDamage(c.damage);
    EXPECT_FLOAT_EQ(s.personHealth, c.left);
    const eng::vec3 bar = s.HealthObj->transform().localScale();
    // Only the x scale follows health, as the share that is left: 200 of 300 gives about 0.667.
    // The other two axes keep 0.9.
    EXPECT_NEAR(bar.x, c.left / c.health, 1e-5);
    EXPECT_FLOAT_EQ(bar.y, 0.9f);
    EXPECT_FLOAT_EQ(bar.z, 0.9f);
    EXPECT_EQ(s.gameObject().tag(), c.dead ? "SecondHit" : "Soldier");
  }
}

// A stomp, the dinosaur's fireballs and a hydrant's blast each kill one; hitting the bodies
// again by all three changes nothing. The level asks for one soldier: the first death counts
// toward it, the others only score.
TEST_F(Soldiers, EachDeathCountsOnceHoweverItComes) {
  SoldierController& stomped = soldier({10, 0.15f, 0});
  SoldierController& shot = soldier({0, 0.15f, 45});
  SoldierController& blasted = soldier({-60, 0.15f, 40});
  // The hydrant stands 1.5 units from the third soldier and far from the other two, so its blast
  // kills that one alone.
  eng::GameObject& hydrant = content::placeHydrant(*world_, nullptr, {{-60, 0.15f, 38.5f}});
  beginPlay();
  runSeconds(0.1f);

  placeDino({6, 0.2f, 0});  // into the first soldier
  runSeconds(0.2f);
  ASSERT_TRUE(flag(stomped, "IsKilled"));
  EXPECT_EQ(DinoCollider::Count_Soldier, 1);
  EXPECT_EQ(tasks().TargetCountDone, 1);

  // A yaw of 0 faces +X, so -90 turns the dinosaur toward +Z, where the second soldier stands.
  placeDino({0, 0.2f, 0}, -90);  // facing the second, 45 units off
  fire(true);
  runSeconds(1.5f);
  fire(false);
  ASSERT_TRUE(flag(shot, "IsKilled"));

  hydrant.getComponent<BarrelBlast>()->MakeBlast();
  runSeconds(0.1f);
  ASSERT_TRUE(flag(blasted, "IsKilled"));

  // The score is kept before the bodies are hit again. Those hits go straight to the handler, so
  // they arrive even though the soldiers are already dead.
  const int score = handler().ScoreInGame;
  EXPECT_EQ(score, 30);
  EXPECT_EQ(DinoCollider::Count_Soldier, 3);
  EXPECT_EQ(tasks().TargetCountDone, 1) << "kills past the level's one soldier count for nothing";

  handler().CollionChecker(stomped.gameObject());
  handler().FromBulletHit(shot.gameObject(), nullptr);
  runSeconds(1);
  EXPECT_EQ(DinoCollider::Count_Soldier, 3);
  EXPECT_EQ(handler().ScoreInGame, score);

  // About 5.1 s have passed since the stomp by the end of this wait: 1.5, 0.1, 1 and 2.5 s.
  runSeconds(2.5f);
  EXPECT_FALSE(stomped.gameObject().activeSelf()) << "the body goes 3 s after death";
}

TEST_F(Soldiers, TheFirstFrameOfALevelCompleteStopsTheAgent) {
  // From 140 to the stop at 80 is 60 units, at least 5 s at 12 units a second, so the soldier is
  // still on its way when the level completes at 3 s.
  SoldierController& s = soldier({0, 0.15f, 140}, {.walkSpeed = 12, .wakeDistance = 150});
  beginPlay();
  runSeconds(3);
  ASSERT_TRUE(flag(s, "isMoving"));
  DinoCollider::Is_LeveComplete = true;
  runFrames(1);
  EXPECT_TRUE(flag(s, "isStoppedUpdate"));
  EXPECT_TRUE(s.agent->isStopped());
  const eng::vec3 at = s.transform().position();
  runSeconds(1);
  // Six units is half a second's travel at full speed, which leaves room for braking. The
  // following second must then show practically no movement.
  EXPECT_LT(glm::distance(s.transform().position(), at), 6) << "it brakes to a stop";
  const eng::vec3 stopped = s.transform().position();
  runSeconds(1);
  EXPECT_LT(glm::distance(s.transform().position(), stopped), 0.05f);
}

}  // namespace
}  // namespace opponents::test
