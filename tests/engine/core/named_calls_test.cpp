/*
 * Tests calls that a behaviour schedules by method name, and messages that an object passes by
 * name to its behaviours. Each test schedules calls through a Recorder or Juggler, advances the
 * fixture's world with frame or runFor, then checks counters, the shared journal or the log. Time
 * moves only when the test runs frames, so the amount stepped decides which calls have come due.
 * The journal and the log outlive a single test, so the fixture empties both before each one.
 */
#include <gtest/gtest.h>

#include "engine/core/components.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "recorder.h"

namespace {

using test::journal;
using test::Recorder;

class NamedCalls : public ::testing::Test {
 protected:
  // The log is cleared because later checks search it by text, and a line left by an earlier test
  // would satisfy them.
  void SetUp() override {
    journal().clear();
    eng::setLogEcho(false);
    eng::clearLog();
  }
  // Matches whole lines with the label included, so "r:steps:0" does not count "r:steps:1".
  int count(const std::string& line) const {
    return static_cast<int>(std::count(journal().begin(), journal().end(), line));
  }
  eng::World world;
};

TEST_F(NamedCalls, DelayedCallRunsOnceAfterItsDelay) {
  Recorder& r = world.createObject("a").addComponent<Recorder>();
  r.invoke("Ping", 0.5f);
  EXPECT_TRUE(r.isInvoking("Ping"));
  // Stops at 0.45 s, short of the 0.5 s delay; the next 0.1 s carries the clock to about 0.55 s
  // and past it.
  test::runFor(world, 0.45);
  EXPECT_EQ(r.pings, 0);
  test::runFor(world, 0.1);
  EXPECT_EQ(r.pings, 1);
  EXPECT_FALSE(r.isInvoking("Ping"));
  // A further second shows that the entry left the queue after running and was not rearmed.
  test::runFor(world, 1.0);
  EXPECT_EQ(r.pings, 1);
}

TEST_F(NamedCalls, ZeroDelayWaitsForTheNextFrame) {
  Recorder& r = world.createObject("a").addComponent<Recorder>();
  world.frame(1.0f / 60);
  // The call is due at once, yet invoke must not run it inside itself; the count stays 0 until a
  // frame runs the queue.
  r.invoke("Ping", 0);
  EXPECT_EQ(r.pings, 0);
  world.frame(1.0f / 60);
  EXPECT_EQ(r.pings, 1);
}

TEST_F(NamedCalls, RepeatingCallKeepsItsRhythmAndRunsAtMostOncePerFrame) {
  Recorder& r = world.createObject("a").addComponent<Recorder>();
  r.invokeRepeating("Ping", 0.1f, 0.25f);
  // The fifth call would be due at 1.1 s, after this run has ended.
  test::runFor(world, 1.0);  // due at 0.1, 0.35, 0.6, 0.85
  EXPECT_EQ(r.pings, 4);
  // A period shorter than the frame still runs once per frame.
  Recorder& fast = world.createObject("b").addComponent<Recorder>();
  fast.invokeRepeating("Ping", 0, 0.001f);
  // About 16 periods fit in each frame, so catching up on missed ones would give far more than 10.
  for (int i = 0; i < 10; ++i) world.frame(1.0f / 60);
  EXPECT_EQ(fast.pings, 10);  // made between frames, so it runs from the next one
}

TEST_F(NamedCalls, FrozenAtTimeScaleZero) {
  Recorder& r = world.createObject("a").addComponent<Recorder>();
  r.invoke("Ping", 0.2f);
  r.invokeRepeating("Steps", 0.1f, 0.1f);
  world.time().setScale(0);
  // runFor measures unscaled time, so it still ends after 5 s while the scaled clock that the
  // calls wait on stands still.
  test::runFor(world, 5.0);
  EXPECT_EQ(r.pings, 0);
  EXPECT_EQ(count("r:steps:0"), 0);
  world.time().setScale(1);
  // Only these 0.25 s count for the calls: Ping is due at 0.2 s, Steps at 0.1 s and 0.2 s, and the
  // third Steps not before 0.3 s.
  test::runFor(world, 0.25);
  EXPECT_EQ(r.pings, 1);
  EXPECT_EQ(count("r:steps:0"), 2);
}

TEST_F(NamedCalls, GoneWithTheirObjectButNotWhenHidden) {
  eng::GameObject& object = world.createObject("a");
  Recorder& r = object.addComponent<Recorder>();
  r.invokeRepeating("Ping", 0.1f, 0.1f);
  object.setActive(false);
  // Due at 0.1, 0.2 and 0.3 s, all while the object is inactive.
  test::runFor(world, 0.35);
  EXPECT_EQ(r.pings, 3);  // hidden objects keep their calls
  world.destroy(object);
  // The queue is inspected after one more frame, not straight after destroy.
  world.frame(1.0f / 60);
  EXPECT_EQ(world.calls().size(), 0u);
}

TEST_F(NamedCalls, CancelOneNameOrAll) {
  Recorder& r = world.createObject("a").addComponent<Recorder>();
  r.invoke("Ping", 0.1f);
  r.invoke("Ping", 0.2f);
  r.invokeRepeating("Steps", 0.1f, 0.1f);
  // One cancel removes both pending Ping calls and leaves Steps, which is why the check without a
  // name is still true.
  r.cancelInvoke("Ping");
  EXPECT_FALSE(r.isInvoking("Ping"));
  EXPECT_TRUE(r.isInvoking());
  r.cancelInvoke();
  EXPECT_FALSE(r.isInvoking());
  test::runFor(world, 1.0);
  EXPECT_EQ(r.pings, 0);
  // Matches by prefix because one run of Steps can write several numbered lines.
  EXPECT_EQ(std::count_if(journal().begin(), journal().end(),
                          [](const std::string& l) { return l.starts_with("r:steps"); }),
            0);
}

TEST_F(NamedCalls, SameDueTimeRunsInTheOrderMade) {
  Recorder& a = world.createObject("a").addComponent<Recorder>();
  Recorder& b = world.createObject("b").addComponent<Recorder>();
  a.label = "a";
  b.label = "b";
  world.frame(1.0f / 60);
  journal().clear();
  // b is scheduled before a although a was created first, so the expected order can only come from
  // the order of the invoke calls.
  b.invoke("Ping", 0.5f);
  a.invoke("Ping", 0.5f);
  b.invoke("Hurt", 0.5f);
  test::runFor(world, 0.6);
  std::vector<std::string> calls;
  // The frame hooks write to the journal too, so only the lines of the scheduled methods are kept
  // for the comparison.
  for (const auto& line : journal()) {
    if (line.find("ping") != std::string::npos || line.find("hurt") != std::string::npos) {
      calls.push_back(line);
    }
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"b:ping", "a:ping"}));
  // Hurt takes a number, so a timed call (which has none) is refused where it is made.
  EXPECT_TRUE(eng::logContains("invoke: Recorder.Hurt takes a number"));
}

// Calls that schedule and cancel calls while the queue runs.
class Juggler : public eng::Behaviour {
 public:
  // Names in the order the methods ran; the test compares the whole list, so an extra call shows
  // as well as a missing one.
  std::vector<std::string> seen;
  eng::Ref<Juggler> partner;
  static void describe(eng::ClassInfo<Juggler>& c) {
    c.name("Juggler")
        .call("First", &Juggler::First)
        .call("Second", &Juggler::Second)
        .call("Again", &Juggler::Again)
        .call("StopMe", &Juggler::StopMe);
  }
  // Changes the queue in both directions while it is being run: it takes out an entry that is
  // already due and adds one with no delay.
  void First() {
    seen.push_back("first");
    partner->cancelInvoke("Second");  // due at the same time, made later: must not run
    invoke("Again", 0);               // made while the queue runs: next frame
  }
  void Second() { seen.push_back("second"); }
  void Again() { seen.push_back("again"); }
  void StopMe() {
    seen.push_back("stop");
    cancelInvoke("StopMe");  // a repeating call may end itself
  }
};

TEST_F(NamedCalls, CallsThatScheduleOrCancelWhileTheQueueRuns) {
  Juggler& j = world.createObject("j").addComponent<Juggler>();
  // The partner is the object itself, so First cancels a call on its own behaviour.
  j.partner = j;
  j.invoke("First", 0.1f);
  j.invoke("Second", 0.1f);
  j.invokeRepeating("StopMe", 0.1f, 0.01f);
  while (j.seen.empty()) world.frame(1.0f / 60);  // the frame at 0.1 s runs First and StopMe
  // The three calls are due together and run in the order made. Second is absent because First
  // cancelled it, and "again" is absent because it was added during the run.
  EXPECT_EQ(j.seen, (std::vector<std::string>{"first", "stop"}));
  world.frame(1.0f / 60);
  // StopMe has a period of 0.01 s, shorter than the frame, so a cancel that failed would add
  // another "stop" here.
  EXPECT_EQ(j.seen, (std::vector<std::string>{"first", "stop", "again"}));
}

TEST_F(NamedCalls, UnknownNamesAreLoggedWhereTheCallIsMade) {
  Recorder& r = world.createObject("a").addComponent<Recorder>();
  // The name is looked up when invoke is called, so the message is there before any frame and
  // nothing is queued.
  r.invoke("Pong", 0.1f);
  EXPECT_TRUE(eng::logContains("Recorder has no callable method 'Pong'"));
  EXPECT_FALSE(r.isInvoking());
  r.startRoutine("Nope");
  EXPECT_TRUE(eng::logContains("has no callable method 'Nope'"));
}

TEST_F(NamedCalls, MessagesReachEveryBehaviourWithTheName) {
  eng::GameObject& object = world.createObject("a");
  Recorder& one = object.addComponent<Recorder>();
  Recorder& two = object.addComponent<Recorder>();
  one.label = "one";
  two.label = "two";
  // Drops what the behaviours wrote while being added, since the whole journal is compared below.
  journal().clear();
  object.sendMessage("Tag", std::string("hello"));
  // An int reaches a handler that takes a float; each message goes through both behaviours before
  // the next one is sent.
  object.sendMessage("Hurt", 5);
  object.sendMessage("Ping");
  object.sendMessage("NobodyHasThis");  // not an error
  EXPECT_EQ(journal(), (std::vector<std::string>{"one:tag:hello", "two:tag:hello", "one:hurt:5",
                                                 "two:hurt:5", "one:ping", "two:ping"}));
  journal().clear();
  eng::GameObject& button = world.createObject("PlayBtn");
  object.sendMessage("Poke", button);  // handlers that take the pressed button's object
  EXPECT_EQ(journal(), (std::vector<std::string>{"one:poke:PlayBtn", "two:poke:PlayBtn"}));
  // A handler with the right name but the wrong kind of argument is logged, unlike a name that no
  // behaviour has.
  object.sendMessage("Hurt", std::string("wrong kind"));
  EXPECT_TRUE(eng::logContains("Recorder.Hurt takes a number"));
  EXPECT_FALSE(eng::logContains("NobodyHasThis"));
}

}  // namespace
