// The forest level's flow on the real forest HUD, briefing and pages, over flat ground without
// the woods: the briefing assigns the targets, the HUD keeps the targets current, completion and
// time-up go through the shared timer and pages, and the forest unlock step.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/engine_systems.h"
#include "content/forest/forest_dino.h"
#include "content/forest/forest_screens.h"
#include "content/main_camera.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "forest/dino_collider_f.h"
#include "forest/dino_ctrl_f.h"
#include "forest/forest_task_script.h"
#include "level/game_timer_handler.h"
#include "level/play_area.h"
#include "state/loading_kem.h"
#include "state/my_gameprefs.h"

namespace forest::test {
namespace {

// One simulated frame. Every wait below is counted in these steps, so no test depends on real
// time.
constexpr float kOutcomeFrame = 1.0f / 60;

// The slab is 10 high and centred at y = -5, so its top lies at y = 0. The dinosaur is built
// before the screens because they take its handler, and its root is activated last, once both
// exist.
void buildSmallForest(eng::World& world) {
  eng::GameObject& ground = eng::createObject(world, "Ground");
  auto& slab = ground.addComponent<eng::BoxCollider>();
  slab.setCenter({0, -5, 0});
  slab.setSize({400, 10, 400});
  content::addMainCamera(world, {-15, 10, 0}, {20, 90, 0});
  const content::ForestDino dino = content::buildForestDino(world);
  content::buildForestScreens(world, eng::prefs().getInt(MyGameprefs::Current2Level),
                              *dino.handler);
  dino.root->setActive(true);
}

// Each test gets a fresh world. The order of calls is startLevel, which loads the scene and leaves
// the briefing open, then beginPlay, which closes it; the script accessors further down are used
// only after startLevel.
class ForestOutcome : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    eng::clearLog();
    eng::setPrefs(nullptr);
    // A static string survives the world of the previous test, so it is emptied by hand.
    PlayArea::FailMsg.clear();
    eng::SceneRegistry scenes;
    scenes.add("Menu", [](eng::World& w) { eng::createObject(w, "MenuMarker"); });
    scenes.add("Loading",
               [](eng::World& w) { eng::createObject(w, "Loading").addComponent<Loading_Kem>(); });
    scenes.add("Forest_Final", buildSmallForest);
    world_ = eng::makeWorld(std::move(scenes));
    app::installEngineSystems(*world_);
  }
  void TearDown() override {
    // The world goes before the prefs are reset, so its objects are gone by the time the stored
    // values change.
    world_.reset();
    eng::setPrefs(nullptr);
  }

  void startLevel(int level) {
    // The level has to be stored before the load: buildSmallForest reads it while the scene is
    // being built.
    eng::prefs().setInt(MyGameprefs::Current2Level, level);
    // A failed ASSERT in a helper leaves only the helper, so the calling test would still go on.
    ASSERT_TRUE(eng::loadSceneNow(*world_, "Forest_Final"));
    runFrames(2);
  }
  void beginPlay() {
    click("MissionContinue");
    runFrames(1);
  }
  void runFrames(int frames) {
    for (int i = 0; i < frames; ++i) eng::frame(*world_, kOutcomeFrame);
  }
  void runSeconds(float seconds) {
    // Rounding matters because the float quotient can fall just under a whole number, and a plain
    // cast would then drop a frame. 2.1 s gives 126 frames.
    runFrames(static_cast<int>(std::lround(seconds / kOutcomeFrame)));
  }
  void click(const std::string& name) {
    EXPECT_TRUE(eng::ui::clickButton(*world_, name)) << "no button " << name;
  }
  eng::GameObject* object(const std::string& name) const {
    // Objects already marked for destruction are skipped, so a name reused after a scene change
    // finds the live one. With duplicates the first match wins.
    for (const auto& candidate : eng::objects(*world_)) {
      if (!candidate->isDestroying() && candidate->name() == name) return candidate.get();
    }
    return nullptr;
  }
  bool shown(const std::string& name) const {
    const eng::GameObject* found = object(name);
    // False means either hidden or absent, so a negative check does not prove that the object
    // exists.
    return found && found->activeInHierarchy();
  }
  std::string text(const std::string& name) const {
    const eng::GameObject* found = object(name);
    const auto* label = found ? found->getComponent<eng::ui::Text>() : nullptr;
    // A missing label yields a readable placeholder, so the comparison fails with the name in its
    // message instead of a null dereference.
    return label ? label->text() : "<no text " + name + ">";
  }

  GameTimerHandler& timer() const { return *GameTimerHandler::myScript; }
  ForestTaskScript& tasks() const { return *ForestTaskScript::myScript; }
  DinoCollider_F& kills() const { return *DinoCollider_F::myScript; }

  eng::WorldHandle world_;
};

TEST_F(ForestOutcome, TheBriefingListsTheHuntAndItsContinueStartsTheClock) {
  startLevel(4);
  EXPECT_TRUE(shown("MissionPage"));
  EXPECT_EQ(text("Title_txt"), "FOREST LEVEL 4");
  const char* lines[] = {"Stags  x 5", "Zebras  x 2", "Trees  x 2", "Sheep  x 2"};
  for (int row = 0; row < 4; ++row) {
    // The briefing keeps a row's text on the row's first child, while the HUD rows read further
    // down carry theirs themselves.
    EXPECT_EQ(object("BriefRow" + std::to_string(row))
                  ->transform()
                  .child(0)
                  .gameObject()
                  .getComponent<eng::ui::Text>()
                  ->text(),
              lines[row]);
  }
  // The level hunts four kinds, so the fifth row stays hidden.
  EXPECT_FALSE(shown("BriefRow4"));
  EXPECT_EQ(text("MissionTime_txt"), "Time  04 : 00");
  runSeconds(1);
  // The timer still holds 180 here although the briefing promises 04 : 00. The level's own 240 s
  // show up only once play begins, which is why two seconds of play leave 238.
  EXPECT_FLOAT_EQ(timer().mf_LevelCompleteTimer, 180);  // nothing counts before play
  EXPECT_EQ(tasks().TargetCount, 0);

  beginPlay();
  EXPECT_FALSE(shown("MissionPage"));
  EXPECT_TRUE(PlayArea::mYScript->Is_GameStarted);
  // The sum of the briefing's counts: 5 + 2 + 2 + 2.
  EXPECT_EQ(tasks().TargetCount, 11);
  runSeconds(2);
  EXPECT_NEAR(timer().mf_LevelCompleteTimer, 238, 0.05f);
  EXPECT_EQ(text("TimerTxt"), "03 : 58");
  EXPECT_EQ(text("Text_TargetCount"), "Target   \n0 / 11");
  EXPECT_EQ(text("TargetRow2"), "Trees  0 / 2");
  EXPECT_FALSE(shown("TargetRow4"));
}

TEST_F(ForestOutcome, TheHudFollowsTheKills) {
  startLevel(2);
  beginPlay();
  // The counts are written directly, with no contact to raise them, so TargetCountDone has to be
  // set to match: 3 stags plus the 3 zebras that count make 6.
  kills().Count_Stag = 3;
  kills().Count_Zebra = 5;  // past the required count: shown as met
  tasks().TargetCountDone = 6;
  runFrames(1);
  EXPECT_EQ(text("Text_TargetCount"), "Target   \n6 / 6");
  EXPECT_EQ(text("TargetRow0"), "Stags  3 / 3");
  EXPECT_EQ(text("TargetRow1"), "Zebras  3 / 3");
  EXPECT_EQ(object("TargetRow1")->getComponent<eng::ui::Text>()->color().g, 0.95f);
}

TEST_F(ForestOutcome, CompletionShowsTheCompletePageWithTheForestReward) {
  startLevel(3);
  beginPlay();
  kills().ScoreInGame = 135;
  // Raising the flag by hand stands for the last kill. One frame later the timer has noticed it,
  // but the page is still only a pending invoke.
  kills().Is_LeveComplete = true;
  runFrames(1);
  EXPECT_TRUE(timer().Is_Temp1);
  EXPECT_TRUE(PlayArea::mYScript->isInvoking("LevelUpPopup"));
  EXPECT_TRUE(eng::logContains("Level complete"));
  runSeconds(2.1f);
  EXPECT_TRUE(shown("LevelCompletePage"));
  // The flag has been taken back by the time the page is up.
  EXPECT_FALSE(kills().Is_LeveComplete);
  EXPECT_EQ(text("LevelScore"), "900");
  EXPECT_EQ(text("Coinsearned"), "68");
  // The stored coins are the two amounts on the page added up: 900 + 68.
  EXPECT_EQ(eng::prefs().getInt(MyGameprefs::Coinns), 968);
  // Running out of time afterwards changes nothing.
  timer().mf_LevelCompleteTimer = 0.01f;
  runSeconds(1);
  EXPECT_FALSE(timer().Is_LevelFail);
}

// The completed level, and the stored highest open level before and after it.
struct UnlockCase {
  int level;
  int openBefore;
  int openAfter;
};

// The forest opens the next level whenever the completed one is open, so an early level
// replayed can lower the highest open one.
TEST_F(ForestOutcome, TheUnlockStepStoresTheCurrentLevelPlusOneWhenTheLevelIsOpen) {
  // Level 2 with 5 open stores 2 + 1 = 3, level 6 with 5 open is not open itself and leaves the 5
  // alone, and level 10 stores 11, so the value is not capped at ten.
  const UnlockCase cases[] = {{2, 5, 3}, {5, 5, 6}, {6, 5, 5}, {1, 1, 2}, {10, 10, 11}};
  for (const UnlockCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " with " + std::to_string(c.openBefore) +
                 " open");
    // Google Test runs the fixture once per test, so each case rebuilds it to start with neither
    // the world nor the prefs of the case before.
    TearDown();
    SetUp();
    // This must follow SetUp, which resets the prefs.
    eng::prefs().setInt(MyGameprefs::UnLckLevels2, c.openBefore);
    startLevel(c.level);
    beginPlay();
    kills().Is_LeveComplete = true;
    runSeconds(2.2f);
    ASSERT_TRUE(shown("LevelCompletePage"));
    EXPECT_EQ(eng::prefs().getInt(MyGameprefs::UnLckLevels2), c.openAfter);
    // The forest has its own unlock key; the other one must not even be created.
    EXPECT_FALSE(eng::prefs().hasKey(MyGameprefs::UnLckLevels1));
  }
}

TEST_F(ForestOutcome, TimeUpFailsWithItsMessageAndAContinueGivesAMinute) {
  startLevel(1);
  beginPlay();
  // Just over level 1's time, so the clock has run out by the last of these frames.
  runSeconds(100.2f);
  EXPECT_TRUE(timer().Is_LevelFail);
  EXPECT_TRUE(shown("FailPopups"));
  EXPECT_EQ(text("Failmsg_txt"), "Time Up!");
  click("WatchVideo");
  runFrames(1);
  EXPECT_FALSE(shown("FailPopups"));
  // The range runs from 59.94 to 60, which allows for about three frames lost around the restart.
  EXPECT_NEAR(timer().mf_LevelCompleteTimer, 59.97f, 0.03f);  // the overshoot plus 60
  EXPECT_FALSE(timer().Is_LevelFail);
}

// The touch controls act on the cross-platform layer the forest dinosaur reads: the stick walks
// it, the jump button jumps it.
TEST_F(ForestOutcome, TheOnScreenStickAndJumpButtonDriveTheDinosaur) {
  startLevel(1);
  beginPlay();
  auto& input = *eng::systemOf<eng::InputSystem>(*world_);
  const eng::Transform& dino = DinoCtrl_F::myScript->transform();
  const eng::vec3 from = dino.position();
  // The stick's canvas rectangle spans 3 to 22 % across and 6 to 36 % up a 1280 x 800 canvas.
  const eng::vec2 centre = eng::vec2(0.125f * 1280, 0.21f * 800) * input.input().canvasScale();
  // The centre is halfway between the edges, (3 + 22) / 2 = 12.5 % and (6 + 36) / 2 = 21 %, or
  // (160, 168) on the canvas, scaled to screen pixels.
  input.injectTouch(1, eng::TouchPhase::Began, centre);
  runFrames(1);
  input.injectTouch(1, eng::TouchPhase::Moved, centre + eng::vec2(0, 200));
  runSeconds(1);
  EXPECT_GT(input.input().virtualAxis("Vertical"), 0.9f);
  // An axis above 0.9 makes the dinosaur run, 12.5 units a second at full deflection, so 10 leaves
  // room for the start.
  EXPECT_GT(dino.position().x - from.x, 10);
  input.injectTouch(1, eng::TouchPhase::Ended, centre + eng::vec2(0, 200));
  // Letting go must recentre the stick, or the dinosaur would walk on.
  runFrames(2);
  EXPECT_EQ(input.input().virtualAxis("Vertical"), 0);

  const eng::vec2 jump = eng::vec2(0.9175f * 1280, 0.175f * 800) * input.input().canvasScale();
  input.injectTouch(2, eng::TouchPhase::Began, jump);
  runFrames(2);
  EXPECT_TRUE(DinoCtrl_F::myScript->Is_Jump);
  input.injectTouch(2, eng::TouchPhase::Ended, jump);
  // The jump lock lasts a second, so 1.1 s is enough for it to end.
  runSeconds(1.1f);
  EXPECT_FALSE(DinoCtrl_F::myScript->Is_Jump);
}

}  // namespace
}  // namespace forest::test
