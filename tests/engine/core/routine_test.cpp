/*
 * Tests routines, the coroutines that a behaviour starts by name and the world resumes frame by
 * frame. Waiter goes through each kind of wait in one sequence and stamps every step with the
 * frame number, so a resume that is one frame early or late shows in the text. The other tests
 * check what stops a routine, what refuses to start one, and that a delayed call can start one.
 */
#include <gtest/gtest.h>

#include "engine/core/components.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "recorder.h"

namespace {

using test::journal;
using test::Recorder;

class Waiter : public eng::Behaviour {
 public:
  std::vector<std::string> steps;
  bool gate = false;
  eng::Completion signal;

  static void describe(eng::ClassInfo<Waiter>& c) {
    c.name("Waiter").call("Sequence", &Waiter::Sequence).call("Inner", &Waiter::Inner);
  }

  // Each step is recorded right after its wait ends, so the list's last entry tells which wait the
  // routine is held at.
  eng::Routine Sequence() {
    steps.push_back("start@" + frame());
    co_await eng::nextFrame();
    steps.push_back("next@" + frame());
    co_await eng::waitSeconds(1.0f);
    steps.push_back("second@" + frame());
    co_await eng::waitUntil([this] { return gate; });
    steps.push_back("gate@" + frame());
    co_await eng::waitFor(signal);
    steps.push_back("signal@" + frame());
    co_await Inner();
    steps.push_back("after-inner@" + frame());
  }
  eng::Routine Inner() {
    steps.push_back("inner@" + frame());
    co_await eng::nextFrame();
    steps.push_back("inner-end@" + frame());
  }
  // Reads the clock through eng::time(), which takes no world argument.
  std::string frame() const { return std::to_string(eng::time().frameCount()); }
};

class Routines : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    eng::clearLog();
    journal().clear();
  }
  eng::World world;
};

TEST_F(Routines, EachWaitResumesAtTheRightFrame) {
  Waiter& w = world.createObject("w").addComponent<Waiter>();
  world.frame(0.1f);  // frame 1
  w.startRoutine("Sequence");
  // The body runs up to its first wait inside startRoutine, so this step carries frame 1 and needs
  // no further frame.
  EXPECT_EQ(w.steps, (std::vector<std::string>{"start@1"}));
  world.frame(0.1f);  // 2: next frame
  EXPECT_EQ(w.steps.back(), "next@2");
  for (int i = 0; i < 9; ++i) world.frame(0.1f);  // 0.9 s later: not yet
  EXPECT_EQ(w.steps.back(), "next@2");
  world.frame(0.1f);  // frame 12, 1.0 s after the wait began
  EXPECT_EQ(w.steps.back(), "second@12");
  // Frame 13 passes with the gate still shut; opened after it, the gate is seen in frame 14.
  world.frame(0.1f);
  w.gate = true;
  world.frame(0.1f);
  EXPECT_EQ(w.steps.back(), "gate@14");
  world.frame(0.1f);
  w.signal.complete();
  world.frame(0.1f);  // 16: signal seen, inner starts at once
  // Two steps fall in frame 16, so this one is second from the end.
  EXPECT_EQ(w.steps[w.steps.size() - 2], "signal@16");
  EXPECT_EQ(w.steps.back(), "inner@16");
  world.frame(0.1f);  // 17: the inner routine ends
  EXPECT_EQ(w.steps.back(), "inner-end@17");
  world.frame(0.1f);  // 18: the outer one sees it
  EXPECT_EQ(w.steps.back(), "after-inner@18");
  EXPECT_EQ(world.routines().running(), 0u);
}

TEST_F(Routines, SecondsWaitFreezesAtTimeScaleZero) {
  Waiter& w = world.createObject("w").addComponent<Waiter>();
  w.startRoutine("Sequence");
  world.frame(0.1f);
  world.time().setScale(0);
  // These 100 frames are 10 s of unscaled time, yet the 1 s wait must not move; the steps stay at
  // start and next.
  for (int i = 0; i < 100; ++i) world.frame(0.1f);
  EXPECT_EQ(w.steps.size(), 2u);
  world.time().setScale(1);
  // Ten frames of 0.1 s supply the whole second that the wait still needs.
  for (int i = 0; i < 10; ++i) world.frame(0.1f);
  EXPECT_EQ(w.steps.size(), 3u);
}

TEST_F(Routines, StopWhenHiddenOrDestroyedButNotWhenDisabled) {
  eng::GameObject& object = world.createObject("w");
  Waiter& w = object.addComponent<Waiter>();
  w.startRoutine("Sequence");
  w.setEnabled(false);
  world.frame(0.1f);
  EXPECT_EQ(w.steps.size(), 2u);  // a disabled behaviour's routines go on
  object.setActive(false);
  // Checked without running a frame: hiding the object ends its routines at once.
  EXPECT_EQ(world.routines().running(), 0u);
  object.setActive(true);
  // Hiding ended the first routine, so another is started before the destroy.
  w.startRoutine("Sequence");
  world.destroy(object);
  world.frame(0.1f);
  EXPECT_EQ(world.routines().running(), 0u);
}

TEST_F(Routines, StopByNameAndStartOnInactiveIsRefused) {
  Recorder& r = world.createObject("r").addComponent<Recorder>();
  r.startRoutine("Steps");
  r.stopRoutine("Steps");
  world.frame(0.1f);
  // "steps:1" would be written in the frame just run, had stopRoutine not ended the routine at its
  // first wait.
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "r:steps:1"), 0);
  r.gameObject().setActive(false);
  r.startRoutine("Steps");
  EXPECT_TRUE(eng::logContains("on inactive object"));
}

TEST_F(Routines, DelayedCallCanStartARoutine) {
  Recorder& r = world.createObject("r").addComponent<Recorder>();
  r.invoke("Steps", 0.05f);
  // Four frames give about 0.067 s, past the 0.05 s delay.
  for (int i = 0; i < 4; ++i) world.frame(1.0f / 60);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "r:steps:0"), 1);
}

}  // namespace
