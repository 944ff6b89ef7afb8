/*
 * Steps small worlds by hand and checks when components are created, shown, stepped, hidden and
 * destroyed, and what lookups, timed destroys and scene loads leave behind. Many tests attach a
 * Recorder, whose hooks append lines such as "a:frame" to one shared journal; the test steps the
 * world and compares the drained lines with the expected order. Setup writes to the journal too,
 * so tests drain it before the part they want to judge. The last two tests use no journal: they
 * cover systems added during a step and which world counts as current.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/components.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "recorder.h"

namespace {

using test::journal;
using test::Recorder;

// Gives each test a fresh world. The journal and the log live outside the fixture, so they are
// emptied first, or lines from an earlier test would show up in this one.
class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    journal().clear();
    eng::setLogEcho(false);
    eng::clearLog();
  }
  // The label is set after the component is attached. On an active object the creation hooks have
  // already run under the default label "r"; on an inactive one they run later and carry the given
  // label.
  Recorder& add(eng::GameObject& object, std::string label) {
    Recorder& r = object.addComponent<Recorder>();
    r.label = std::move(label);
    return r;
  }
  // Swaps the journal with an empty vector, so each call returns just the lines written since the
  // previous call.
  std::vector<std::string> take() {
    std::vector<std::string> lines;
    lines.swap(journal());
    return lines;
  }
  eng::World world;
};

TEST_F(Lifecycle, HooksWithinAFrameFollowTheFrameOrder) {
  eng::GameObject& object = world.createObject("a");
  object.addComponent<Recorder>().label = "a";
  // Creation hooks ran at once under the default label; only the frame order matters here.
  take();
  world.frame(0.02f);
  // No physics-step call before the first-frame call.
  EXPECT_EQ(take(), (std::vector<std::string>{"a:first", "a:frame", "a:late"}));
  world.frame(0.02f);
  EXPECT_EQ(take(), (std::vector<std::string>{"a:physics", "a:frame", "a:late"}));
}

TEST_F(Lifecycle, CreationAndShownComeAtOnceForActiveObjects) {
  eng::GameObject& object = world.createObject("a");
  object.addComponent<Recorder>();
  EXPECT_EQ(take(), (std::vector<std::string>{"r:create", "r:shown"}));
}

TEST_F(Lifecycle, InactiveObjectsAreCreatedWhenFirstActive) {
  eng::GameObject& parent = world.createObject("p");
  parent.setActive(false);
  // The child is active itself; its hidden parent alone holds its creation back, and showing the
  // parent releases it.
  eng::GameObject& child = world.createObject("c", &parent.transform());
  add(child, "c");
  world.frame(1.0f / 60);
  EXPECT_TRUE(take().empty());
  parent.setActive(true);
  EXPECT_EQ(take(), (std::vector<std::string>{"c:create", "c:shown"}));
  parent.setActive(false);
  EXPECT_EQ(take(), (std::vector<std::string>{"c:hidden"}));
}

TEST_F(Lifecycle, FirstFrameCallsRunInSceneOrder) {
  std::vector<Recorder*> recorders;
  for (const char* name : {"one", "two", "three"}) {
    Recorder& r = world.createObject(name).addComponent<Recorder>();
    r.label = name;
  }
  take();
  world.frame(1.0f / 60);
  std::vector<std::string> firsts;
  for (const std::string& line : take()) {
    if (line.ends_with(":first")) firsts.push_back(line);
  }
  EXPECT_EQ(firsts, (std::vector<std::string>{"one:first", "two:first", "three:first"}));
}

TEST_F(Lifecycle, DisabledBehaviourGetsNoFrameCallsAndStartsWhenEnabled) {
  Recorder& r = world.createObject("a").addComponent<Recorder>();
  r.setEnabled(false);
  take();
  world.frame(1.0f / 60);
  EXPECT_TRUE(take().empty());
  // The drained lines held the first creation, so "r:shown" without another "r:create" shows that
  // enabling does not create the behaviour again.
  r.setEnabled(true);
  world.frame(1.0f / 60);
  EXPECT_EQ(take(), (std::vector<std::string>{"r:shown", "r:first", "r:frame", "r:late"}));
}

TEST_F(Lifecycle, PhysicsStepsAccumulateScaledTime) {
  Recorder& r = world.createObject("a").addComponent<Recorder>();
  (void)r;
  take();
  int steps = 0;
  // A frame of 1/60 s is shorter than a 0.02 s step, so time carries over between frames and some
  // of the 60 frames run no step at all.
  for (int i = 0; i < 60; ++i) {
    world.frame(1.0f / 60);
    for (const std::string& line : take()) steps += line == "r:physics";
  }
  EXPECT_EQ(steps, 50);  // one second of 0.02 s steps
  world.time().setScale(0);
  world.frame(1.0f / 60);
  for (const std::string& line : take()) EXPECT_NE(line, "r:physics");
}

TEST_F(Lifecycle, DestroyHappensAtTheEndOfTheFrame) {
  eng::GameObject& object = world.createObject("doomed");
  add(object, "d");
  eng::Ref<eng::GameObject> ref(object);
  world.frame(1.0f / 60);
  take();
  // The object still gets one whole frame of hooks before it is hidden and destroyed. Together
  // with the frame before, about 0.033 s has passed, enough for one 0.02 s step, hence "d:physics"
  // in the expected lines.
  world.destroy(object);
  EXPECT_TRUE(ref);  // still there until the frame ends
  world.frame(1.0f / 60);
  EXPECT_FALSE(ref);
  EXPECT_EQ(take(), (std::vector<std::string>{"d:physics", "d:frame", "d:late", "d:hidden",
                                              "d:destroyed"}));
  EXPECT_EQ(world.find("doomed"), nullptr);
}

TEST_F(Lifecycle, DelayedDestroyWaitsScaledSeconds) {
  eng::GameObject& object = world.createObject("later");
  eng::Ref<eng::GameObject> ref(object);
  world.destroy(object, 1.0f);
  // The checks fall at 0.9 s and 1.1 s, a margin of 0.1 s on either side of the timer, so rounding
  // in the frame times does not decide the result.
  test::runFor(world, 0.9);
  EXPECT_TRUE(ref);
  test::runFor(world, 0.2);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingAComponentKeepsTheObject) {
  eng::GameObject& object = world.createObject("a");
  Recorder& r = add(object, "r");
  eng::Ref<Recorder> ref(r);
  world.destroy(r);
  world.frame(1.0f / 60);
  EXPECT_FALSE(ref);
  EXPECT_EQ(object.getComponent<Recorder>(), nullptr);
  EXPECT_NE(world.find("a"), nullptr);
}

TEST_F(Lifecycle, FindSkipsInactiveAndFollowsSceneOrder) {
  eng::GameObject& first = world.createObject("x");
  first.setTag("Enemy");
  eng::GameObject& hidden = world.createObject("x");
  hidden.setTag("Enemy");
  hidden.setActive(false);
  eng::GameObject& second = world.createObject("y");
  second.setTag("Enemy");
  EXPECT_EQ(world.find("x"), &first);
  first.setActive(false);
  // The other "x" is still hidden, so hiding this one leaves no match although both objects exist.
  EXPECT_EQ(world.find("x"), nullptr);
  first.setActive(true);
  EXPECT_EQ(world.findAllWithTag("Enemy").size(), 2u);
  EXPECT_EQ(world.findWithTag("Enemy")->name(), "x");
  EXPECT_EQ(world.findWithTag("Nothing"), nullptr);
}

// Tag lookups are remembered between changes: each retag, new object, copy and release must
// show in the next one.
TEST_F(Lifecycle, FindByTagFollowsRetagsCopiesAndReleases) {
  eng::GameObject& guard = world.createObject("guard");
  guard.setTag("Enemy");
  EXPECT_EQ(world.findWithTag("Enemy"), &guard);
  // Looks up a tag nobody has yet, so that a remembered miss is at stake when "recruit" takes this
  // tag below.
  EXPECT_EQ(world.findWithTag("Nothing"), nullptr);
  guard.setTag("Dead");
  EXPECT_EQ(world.findWithTag("Enemy"), nullptr);
  EXPECT_EQ(world.findWithTag("Dead"), &guard);

  eng::GameObject& copy = world.instantiate(guard);
  EXPECT_EQ(world.findAllWithTag("Dead").size(), 2u);
  world.createObject("recruit").setTag("Nothing");
  EXPECT_EQ(world.findWithTag("Nothing")->name(), "recruit");

  world.destroy(guard);
  world.frame(1.0f / 60);
  // The copy carries the tag by itself, so it becomes the first match once the original is
  // released.
  EXPECT_EQ(world.findWithTag("Dead"), &copy);
  EXPECT_EQ(world.findAllWithTag("Dead").size(), 1u);
}

TEST_F(Lifecycle, ObjectsSurviveSceneLoadsOnlyWhenKept) {
  eng::SceneRegistry scenes;
  scenes.add("start", [](eng::World& w) { w.createObject("startThing"); });
  scenes.add("next", [](eng::World& w) { w.createObject("nextThing"); });
  // A second world, built with its own scene list; the fixture's world has none of these scenes
  // and takes no part here.
  eng::World w(scenes);
  w.loadSceneNow("start");
  eng::GameObject& keeper = w.createObject("keeper");
  w.keepAcrossLoads(keeper);
  // Scenes are numbered from 0 in the order they were added, so 1 is "next".
  EXPECT_TRUE(w.loadScene(1));
  EXPECT_NE(w.find("startThing"), nullptr);  // takes effect between frames
  w.frame(1.0f / 60);
  EXPECT_EQ(w.activeSceneName(), "next");
  EXPECT_EQ(w.find("startThing"), nullptr);
  EXPECT_NE(w.find("nextThing"), nullptr);
  EXPECT_NE(w.find("keeper"), nullptr);
  EXPECT_FLOAT_EQ(w.sceneStreamingProgress("next"), 1.0f);
  EXPECT_FLOAT_EQ(w.sceneStreamingProgress("nowhere"), 0.0f);
  EXPECT_FALSE(w.loadScene("nowhere"));
  EXPECT_TRUE(eng::logContains("no scene named 'nowhere'"));
}

// A timed destroy belongs to its object: a load that keeps the object keeps the timer, while the
// timers of objects that went with the scene are dropped with them.
TEST_F(Lifecycle, TimedDestroysOfKeptObjectsSurviveASceneLoad) {
  eng::SceneRegistry scenes;
  scenes.add("start", [](eng::World& w) { w.createObject("startThing"); });
  scenes.add("next", [](eng::World&) {});
  eng::World w(scenes);
  w.loadSceneNow("start");
  eng::GameObject& keeper = w.createObject("keeper");
  // Never marked as kept itself: it survives the load through its parent and later goes with it.
  eng::GameObject& keptPart = w.createObject("keptPart", &keeper.transform());
  Recorder& part = keptPart.addComponent<Recorder>();
  w.keepAcrossLoads(keeper);
  w.destroy(keeper, 1.0f);
  w.destroy(part, 0.5f);
  // This timer's object leaves with the old scene, well before the 0.5 s are up, so the frames
  // that follow must run without it.
  w.destroy(*w.find("startThing"), 0.5f);
  w.loadScene("next");
  w.frame(0.1f);
  EXPECT_EQ(w.activeSceneName(), "next");
  ASSERT_NE(w.find("keeper"), nullptr);
  for (int i = 0; i < 5; ++i) w.frame(0.1f);  // 0.6 s: the part's timer is due
  // The reference is still good here because the keeper's own timer runs to 1 s. After the next
  // five frames the object is gone, so it is then looked up by name instead.
  EXPECT_EQ(keptPart.getComponent<Recorder>(), nullptr);
  EXPECT_NE(w.find("keeper"), nullptr);
  for (int i = 0; i < 5; ++i) w.frame(0.1f);  // 1.1 s
  EXPECT_EQ(w.find("keeper"), nullptr);
  EXPECT_EQ(w.find("keptPart"), nullptr);
}

}  // namespace

namespace {

struct CountingSystem : eng::System {
  int afterRoutinesCalls = 0;
  void afterRoutines(eng::World&) override { ++afterRoutinesCalls; }
};

// Adds a second system from inside its own step, as systems created on first use do.
struct SpawningSystem : eng::System {
  // Null until the first step. Checking it keeps later steps from adding another system; the world
  // owns the system, this only points at it.
  CountingSystem* spawned = nullptr;
  void afterRoutines(eng::World& world) override {
    if (!spawned) spawned = &eng::addSystem(world, std::make_unique<CountingSystem>());
  }
  int order() const override { return 5; }
};

// The new system can be found by type right after the frame that added it, but its own calls begin
// with the next frame: 0 after the first, 1 after the second.
TEST(Systems, ASystemAddedDuringAStepJoinsAfterTheWalk) {
  eng::World world;
  auto& spawner = eng::addSystem(world, std::make_unique<SpawningSystem>());
  world.frame(1.0f / 60);
  ASSERT_NE(spawner.spawned, nullptr);
  EXPECT_EQ(eng::systemOf<CountingSystem>(world), spawner.spawned);
  EXPECT_EQ(spawner.spawned->afterRoutinesCalls, 0);  // not in the walk that added it
  world.frame(1.0f / 60);
  EXPECT_EQ(spawner.spawned->afterRoutinesCalls, 1);
}

// The current world is the newest one still alive, whatever order worlds are destroyed in.
TEST(CurrentWorld, IsTheNewestLiveWorldInEveryDestructionOrder) {
  // In {0, 2, 1}, destroying 0 leaves 2 current, and destroying 2 must fall back to 1. In {1, 0,
  // 2}, world 2 stays current until it goes itself.
  const std::vector<std::vector<int>> orders = {{0, 1, 2}, {2, 1, 0}, {1, 0, 2}, {0, 2, 1}};
  for (const std::vector<int>& order : orders) {
    std::vector<std::unique_ptr<eng::World>> worlds;
    worlds.reserve(3);
    for (int i = 0; i < 3; ++i) worlds.push_back(std::make_unique<eng::World>());
    for (const int gone : order) {
      worlds[gone].reset();
      eng::World* newest = nullptr;
      // Worlds are stored in the order they were made, so the last one still set is the newest.
      for (const auto& w : worlds) {
        if (w) newest = w.get();
      }
      if (newest) {
        EXPECT_EQ(&eng::World::current(), newest) << "after destroying world " << gone;
      }
    }
    EXPECT_FALSE(eng::World::hasCurrent());
    EXPECT_THROW(eng::World::current(), std::logic_error);
  }
}

}  // namespace
