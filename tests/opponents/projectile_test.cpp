// The two projectile pools, a projectile's flight and what it does to what it meets, and the
// dinosaur's fire control.

#include "content/city/simple_props.h"
#include "content/city/wreck_props.h"
#include "dino/dino_collider.h"
#include "dino/dino_obj.h"
#include "engine/input/input_system.h"
#include "level/play_area.h"
#include "opponent_scene.h"
#include "opponents/bullet_genrator.h"
#include "opponents/bullet_type.h"
#include "opponents/my_bullet.h"
#include "opponents/opponent_shots.h"

namespace opponents::test {
namespace {

class Projectiles : public OpponentScene {
 protected:
  void SetUp() override {
    OpponentScene::SetUp();
    // The pool children are addressed by index, so a test can name the very projectile a shot will
    // use: with the counter at 0, the first shot takes child 0.
    startLevel(5);  // a helicopter (boat), eight soldiers and two tankers
    placeDino({0, 0.2f, 0});
  }

  eng::GameObject& fireball(std::size_t index) const {
    return bullets().AllBullets->transform().child(index).gameObject();
  }
  eng::GameObject& shell(std::size_t index) const {
    return bullets().AllBullets_Ai->transform().child(index).gameObject();
  }

  // Flies the dinosaur's projectile `index` from `from` toward `toward`.
  MyBullet& launch(std::size_t index, eng::vec3 from, eng::vec3 toward) {
    // This bypasses BulletGenrator, so mb_ulletCount does not move. The position is set before
    // lookAt because the direction is worked out from where the shot stands, and the shot is
    // activated last, already placed, aimed and allowed to move.
    eng::GameObject& shot = fireball(index);
    shot.transform().setPosition(from);
    shot.transform().lookAt(toward);
    MyBullet& bullet = *shot.getComponent<MyBullet>();
    bullet.canMove = true;
    shot.setActive(true);
    return bullet;
  }

  // The explosion object is active only between the hit and the return to the pool, so this has to
  // be asked before the projectile has gone back.
  static bool exploded(const MyBullet& b) { return b.ExploPtcl->activeSelf(); }

  void fire(bool down) {
    eng::systemOf<eng::InputSystem>(*world_)->setVirtualButton("Fire1", down);
  }
};

TEST_F(Projectiles, PoolsHandOutTheirProjectilesInTurnAndWrap) {
  beginPlay();
  BulletGenrator& muzzle = *dino().ShootPoint.at(0);
  const eng::Transform& aim = dino().TargetPoint->transform();
  // No frame runs during these shots, so none of them flies off or returns by itself. The counter
  // ends at 48 and not at 0, because the wrap happens on the next shot.
  for (int i = 0; i < BulletGenrator::kPoolSize; ++i) muzzle.shootBullet(aim);
  EXPECT_EQ(BulletGenrator::mb_ulletCount, 48);
  // Child 0 is still out from the first shot. Putting it back by hand means the active and canMove
  // checks below can only pass if the 49th shot took it again.
  fireball(0).getComponent<MyBullet>()->resetobj();
  muzzle.shootBullet(aim);  // the 49th
  EXPECT_EQ(BulletGenrator::mb_ulletCount, 1);
  EXPECT_TRUE(fireball(0).activeSelf());
  EXPECT_TRUE(fireball(0).getComponent<MyBullet>()->canMove);

  // The opponents' pool: one shooter's index runs 0 to 20, then the 22nd shot takes child 0.
  eng::GameObject& muzzleObject = eng::createObject(*world_, "Muzzle");
  muzzleObject.transform().setPosition({100, 5, 100});
  // The shooter owns this index and the launch advances it: 21 launches leave 21, and the next one
  // wraps to child 0 and leaves 1.
  int index = 0;
  for (int i = 0; i < 21; ++i) opponents::launchOpponentShell(index, muzzleObject.transform());
  EXPECT_EQ(index, 21);
  shell(0).getComponent<MyBullet>()->resetobj();
  opponents::launchOpponentShell(index, muzzleObject.transform());
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(shell(0).activeSelf());
  // No frame has run since the launch, so the shell must still stand at the muzzle.
  EXPECT_NEAR(glm::distance(shell(0).transform().position(), eng::vec3(100, 5, 100)), 0, 1e-4);
}

TEST_F(Projectiles, AShotThatMeetsNothingComesBackAfterItsRange) {
  MyBullet& shot = launch(5, {50, 20, 50}, {50, 200, 50});
  runSeconds(1.2f);
  EXPECT_TRUE(shot.canMove);
  // From y 20 to above 250 in 1.2 s is more than 230 units, a speed above 191 units a second; the
  // range runs out within the next 0.1 s.
  EXPECT_GT(shot.transform().position().y, 250);
  runSeconds(0.1f);
  EXPECT_FALSE(shot.gameObject().activeSelf());
  EXPECT_FALSE(exploded(shot));
  // The flown distance and the local position are cleared on return, so the next use of this
  // projectile starts with its whole range.
  EXPECT_FLOAT_EQ(shot.flown(), 0);
  EXPECT_EQ(shot.transform().localPosition(), eng::vec3(0));
}

TEST_F(Projectiles, StreetLightsLetItThroughAndWallsStopIt) {
  eng::GameObject& light =
      content::placeSimpleProp(*world_, nullptr, content::SimpleProp::StreetLight, {{60, 0, 0}});
  wall({100, 3, 0}, {1, 6, 10});
  runFrames(1);
  MyBullet& shot = launch(0, {20, 1.5f, 0}, {120, 1.5f, 0});
  runSeconds(0.5f);
  EXPECT_EQ(light.tag(), "StreetLight");
  ASSERT_TRUE(exploded(shot));
  // The tolerance accepts x 92 to 100, so a shot stopped by the street light at 60 fails here.
  EXPECT_NEAR(shot.transform().position().x, 96, 4) << "stopped at the wall";
  runSeconds(0.5f);
  EXPECT_FALSE(shot.gameObject().activeSelf()) << "back in the pool half a second later";
  EXPECT_FALSE(exploded(shot));
}

// Electric boxes and oil tankers give way to projectiles only: the dinosaur's body bounces off.
TEST_F(Projectiles, BreakWhatOnlyProjectilesCanBreak) {
  struct Case {
    const char* name;
    eng::GameObject& (*place)(eng::World&, eng::Transform*, content::Placement);
  };
  const Case cases[] = {{"electric box", content::placeElectricBox},
                        {"oil tanker", content::placeOilTanker}};
  float z = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own lane, z 60 and then 120, so the first wreck is out of the second
    // shot's way. The same number picks the projectile: 60 / 60 is child 1, 120 / 60 is child 2.
    z += 60;
    eng::GameObject& prop = c.place(*world_, nullptr, {{60, 0, z}});
    // The tag is copied because a hit replaces it on the prop.
    const std::string tag = prop.tag();
    runFrames(1);
    handler().CollionChecker(prop);
    EXPECT_EQ(prop.tag(), tag) << "the dinosaur's own contact";
    launch(static_cast<std::size_t>(z / 60), {20, 1.5f, z}, {60, 1.5f, z});
    runSeconds(0.4f);
    EXPECT_EQ(prop.tag(), "SecondHit");
    EXPECT_EQ(prop.layer(), DinoCollider::kDebrisLayer);
    EXPECT_TRUE(prop.transform().child(0).gameObject().activeSelf()) << "the wreck shows";
  }
}

TEST_F(Projectiles, HoldingFireSendsAVolleyAtOnceThenOneEverySecond) {
  fire(true);
  runSeconds(0.5f);
  EXPECT_EQ(BulletGenrator::mb_ulletCount, 0) << "no fire under the briefing";
  // The button is released before play starts, so the timing below counts from a fresh press.
  fire(false);
  beginPlay();
  runFrames(1);

  fire(true);
  runFrames(1);
  const int muzzles = static_cast<int>(dino().ShootPoint.size());
  // The counts below are multiples of three, so they mean nothing with another number of muzzles.
  ASSERT_EQ(muzzles, 3);
  EXPECT_EQ(BulletGenrator::mb_ulletCount, 3) << "one volley: one projectile per muzzle";
  runSeconds(0.9f);
  EXPECT_EQ(BulletGenrator::mb_ulletCount, 3);
  // The volleys come at about 0, 1 and 2 s after the press. The checks at 0.9, 1.05 and 2.05 s
  // therefore see 3, 6 and 9 shots.
  runSeconds(0.15f);
  EXPECT_EQ(BulletGenrator::mb_ulletCount, 6);
  runSeconds(1);
  EXPECT_EQ(BulletGenrator::mb_ulletCount, 9);
  fire(false);
  runSeconds(2);
  EXPECT_EQ(BulletGenrator::mb_ulletCount, 9);
  EXPECT_FLOAT_EQ(dino().DinoHealth, 100) << "its own shots pass through the dinosaur";
}

// A projectile's knock runs the completion test on the projectile's own handler; the frozen
// score is still the level's.
TEST_F(Projectiles, AShotThatCompletesTheLevelFreezesTheLevelScore) {
  // With the eight soldiers and two tankers already counted, the boat is the one target left, and
  // its wreck completes the level.
  DinoCollider::Count_Soldier = 8;
  DinoCollider::Count_Tanker = 2;
  handler().ScoreInGame = 480;
  eng::GameObject& boat = content::placeBoat(*world_, nullptr, {{60, 0, 0}});
  runFrames(1);
  launch(0, {20, 1.5f, 0}, {60, 1.2f, 0});
  runSeconds(0.4f);
  ASSERT_EQ(boat.tag(), "SecondHit");
  EXPECT_EQ(DinoCollider::Count_Boats, 1);
  EXPECT_TRUE(DinoCollider::Is_LeveComplete);
  EXPECT_EQ(DinoCollider::DamageScore, 480);
}

}  // namespace
}  // namespace opponents::test
