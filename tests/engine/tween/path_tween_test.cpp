/*
 * Starts tweens that carry a transform along waypoints and compares where it stands, after a
 * counted number of 0.1 s frames, with positions worked out by hand or read from the path. bySpeed
 * and byTime build the settings, start returns a handle, and run advances the world that moves the
 * target. The first frame of a tween or of a newly restricted stretch only places the target and
 * counts no time, so a ride of n seconds needs 10n + 1 frames. The handle can still be asked for
 * its state after the tween is killed.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/tween/path_tween.h"
#include "tween_fixture.h"

namespace {

using eng::vec3;
using eng::path::Axes;
using eng::path::Loop;
using eng::path::PathKind;
using eng::path::PathSettings;
using eng::path::PathTween;
using eng::path::Timing;
using tweentest::Listener;
using tweentest::TweenTest;

// Waypoints along x at 0, 10, 20 and 40: stretches of 10, 10 and 20 units.
const std::vector<vec3> kLine = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {40, 0, 0}};
// Three sides of a square when the path is open; the fourth side, back to the first point, exists
// only with settings.closed.
const std::vector<vec3> kSquare = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
const std::vector<vec3> kBends = {{0, 0, 0}, {10, 0, 5}, {20, 0, -5}, {30, 3, 10}, {25, 0, 30}};

// With Timing::Speed the duration field carries units per second, not seconds: bySpeed(5) needs 2
// s for a stretch of 10 units.
PathSettings bySpeed(float speed, PathKind kind = PathKind::Straight) {
  PathSettings s;
  s.kind = kind;
  s.timing = Timing::Speed;
  s.duration = speed;
  return s;
}

// The seconds are for the whole path. A restricted stretch gets its share by length, so 20 of
// kLine's 40 units under byTime(4) take 2 s.
PathSettings byTime(float seconds, eng::tween::Ease ease = eng::tween::Ease::linear) {
  PathSettings s;
  s.kind = PathKind::Straight;
  s.timing = Timing::Time;
  s.duration = seconds;
  s.ease = ease;
  return s;
}

class PathTweenTest : public TweenTest {
 protected:
  // Makes a new object on each call, so a test that calls it twice has two separate targets.
  eng::Transform& car() { return eng::createObject(world, "car").transform(); }
};

// Compares by distance, so one tolerance covers the three axes together, and prints the actual
// point on failure.
void expectNear(vec3 actual, vec3 expected, float tolerance, const std::string& what = "") {
  EXPECT_NEAR(glm::distance(actual, expected), 0, tolerance)
      << what << " at (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// Distance is measured along the curve: after n seconds at speed 5 the tween must report 5n units,
// and the target must stand at the path's own point for that distance.
TEST_F(PathTweenTest, SpeedTimingCoversSpeedTimesSecondsAlongTheArc) {
  eng::Transform& target = car();
  const PathTween tween = eng::path::start(target, kBends, bySpeed(5, PathKind::Curved));
  const eng::path::Path& path = *tween.path();
  run(1);  // the first step places it at the start
  // Checks whole seconds that end short of the path's end; the rest, at most 5 units, is left to
  // the longer run below.
  for (int second = 1; second * 5 < path.length(); ++second) {
    run(10);
    EXPECT_NEAR(tween.distance(), 5.0f * static_cast<float>(second), 1e-3) << second << " s";
    expectNear(target.position(), path.pointAt(5.0f * static_cast<float>(second)), 1e-3f);
  }
  run(static_cast<int>(path.length() / 5 * 10) + 1);
  EXPECT_TRUE(tween.completion().done());
  expectNear(target.position(), kBends.back(), 1e-4f, "at the end");
  EXPECT_FALSE(tween.alive()) << "auto-killed";
}

TEST_F(PathTweenTest, TimeTimingSpreadsTheWholePathOverItsDurationWithTheEase) {
  eng::Transform& target = car();
  const PathTween tween = eng::path::start(target, kLine, byTime(2, eng::tween::Ease::easeInQuad));
  // Half of the 2 s gives 0.5 * 0.5 = 0.25 of the 40 units, which is x 10.
  run(11);  // 1 s: a quarter of the way under easeInQuad
  EXPECT_NEAR(target.position().x, 10, 1e-3);
  run(10);
  EXPECT_NEAR(target.position().x, 40, 1e-5);
  EXPECT_TRUE(tween.completion().done());
}

TEST_F(PathTweenTest, RestrictedStretchRunsOnlyBetweenItsWaypoints) {
  struct Case {
    PathSettings settings;
    int from, to;
    float start, end, seconds;
  };
  const std::vector<Case> cases = {
      {bySpeed(5), 1, 2, 10, 20, 2},  {bySpeed(5), 2, 3, 20, 40, 4},
      {bySpeed(5), -1, 1, 0, 10, 2},   // -1 at the start: the very first point
      {bySpeed(5), 2, -1, 20, 40, 4},  // -1 at the end: the end of the path
      {bySpeed(5), 3, 1, 40, 10, 6},   // backwards on an open path
      {byTime(4), 2, 3, 20, 40, 2},    // half the length takes half the time
      {byTime(4), 0, 1, 0, 10, 1},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.from) + ".." + std::to_string(c.to);
    eng::Transform& target = car();
    PathSettings settings = c.settings;
    // A finished tween must stay alive here, since the last check of a case expects it to be
    // complete yet not killed.
    settings.autoKill = false;
    PathTween tween = eng::path::start(target, kLine, settings);
    tween.restrict(c.from, c.to);
    run(1);
    EXPECT_NEAR(target.position().x, c.start, 1e-4) << what;
    // Rounds instead of truncating, because 0.1f is not exact and a quotient just under 20 would
    // lose a frame. For 10 units at speed 5 it gives 20 frames: 19 must leave the stretch
    // unfinished and the 20th must end it.
    const int frames = static_cast<int>(std::lround(c.seconds / tweentest::kStep));
    run(frames - 1);
    EXPECT_FALSE(tween.completion().done()) << what << ": one frame early";
    run(1);
    EXPECT_TRUE(tween.completion().done()) << what;
    EXPECT_NEAR(target.position().x, c.end, 1e-4) << what;
    EXPECT_TRUE(tween.alive() && tween.isComplete() && !tween.isPlaying()) << what;
    eng::destroy(world, target.gameObject());
  }
}

TEST_F(PathTweenTest, ARoutinePlaysOneTweenSegmentBySegment) {
  // How traffic drives it: one tween per pass, made paused, restricted to each segment in turn.
  class Mover : public eng::Behaviour {
   public:
    std::vector<std::string> arrivals;
    eng::Routine Drive() {
      PathSettings settings = bySpeed(10);
      settings.paused = true;
      settings.autoKill = false;
      PathTween tween = eng::path::start(transform(), kLine, settings);
      for (int point = 0; point < 3; ++point) {
        // play() comes first because the tween was made paused; in later rounds it is already
        // playing. restrict() then gives completion() a new stretch to wait for, otherwise the
        // second wait would return at once.
        tween.play();
        tween.restrict(point, point + 1);
        co_await eng::waitFor(tween.completion());
        // The cast drops the fraction, so a stop at 9.9999 would be recorded as 9: the stretch has
        // to end on its waypoint, not just short of it.
        arrivals.push_back(std::to_string(static_cast<int>(transform().position().x)) + "@" +
                           std::to_string(eng::time().frameCount()));
      }
      // With autoKill off the tween would outlive its last stretch, and the count of 0 checked at
      // the end depends on this call.
      tween.kill();
    }
  };
  Mover& mover = eng::createObject(world, "bus").addComponent<Mover>();
  mover.startRoutine(mover.Drive());
  run(12);
  // 1 s per 10 units; each wait is seen the frame after the segment ends, and the next segment
  // counts its time from the frame after that.
  EXPECT_EQ(mover.arrivals, (std::vector<std::string>{"10@12"}));
  run(40);
  EXPECT_EQ(mover.arrivals, (std::vector<std::string>{"10@12", "20@23", "40@44"}));
  EXPECT_EQ(eng::path::count(mover.transform()), 0u);
}

TEST_F(PathTweenTest, PausedTweensHoldUntilPlayed) {
  eng::Transform& target = car();
  PathSettings settings = bySpeed(10);
  settings.paused = true;
  PathTween tween = eng::path::start(target, kLine, settings);
  // A spot off the path, so that even the placing step of a tween that should be paused would
  // show.
  target.setPosition({0, 0, -5});
  run(5);
  EXPECT_EQ(target.position(), vec3(0, 0, -5)) << "made paused: not even placed";
  EXPECT_TRUE(tween.isPaused());
  EXPECT_FALSE(tween.isPlaying());
  tween.play();
  run(6);  // placed, then 0.5 s
  EXPECT_NEAR(target.position().x, 5, 1e-4);
  eng::path::pauseAll(target);
  run(10);
  EXPECT_NEAR(target.position().x, 5, 1e-4);
  EXPECT_TRUE(tween.isPaused());
  // Resuming does not place the target again: all five frames count, and 0.5 s at speed 10 takes
  // it from x 5 to x 10.
  eng::path::playAll(target);
  run(5);
  EXPECT_NEAR(target.position().x, 10, 1e-4);
  // Killing leaves the target where it is and also finishes the completion, so a routine waiting
  // for it is not left hanging.
  eng::path::killAll(target);
  EXPECT_FALSE(tween.alive());
  EXPECT_TRUE(tween.completion().done());
  run(5);
  EXPECT_NEAR(target.position().x, 10, 1e-4);
}

TEST_F(PathTweenTest, PauseAllReachesOnlyTheTweensOfThatTransform) {
  eng::Transform& a = car();
  eng::Transform& b = car();
  eng::path::start(a, kLine, bySpeed(10));
  eng::path::start(b, kLine, bySpeed(10));
  // The first frame places both cars and the next two are 0.2 s, hence x 2. Five more frames move
  // only b, to x 7.
  run(3);
  eng::path::pauseAll(a);
  run(5);
  EXPECT_NEAR(a.position().x, 2, 1e-4);
  EXPECT_NEAR(b.position().x, 7, 1e-4);
}

TEST_F(PathTweenTest, TimeScalesOfTheTweenAndTheWorldMultiply) {
  eng::Transform& slow = car();
  eng::Transform& fast = car();
  eng::path::start(slow, kLine, bySpeed(5));
  PathTween quick = eng::path::start(fast, kLine, bySpeed(5));
  quick.setTimeScale(2);  // a mover told to go at 10 where it was built for 5
  run(11);
  EXPECT_NEAR(slow.position().x, 5, 1e-4);
  EXPECT_NEAR(fast.position().x, 10, 1e-4);
  // From here ten frames are worth 0.5 s: the slow car gains 5 * 0.5 = 2.5 units and the fast one
  // 5 * 2 * 0.5 = 5.
  eng::timeOf(world).setScale(0.5f);
  run(10);
  EXPECT_NEAR(slow.position().x, 7.5f, 1e-4);
  EXPECT_NEAR(fast.position().x, 15, 1e-4);
  eng::timeOf(world).setScale(0);
  run(10);
  EXPECT_NEAR(fast.position().x, 15, 1e-4) << "frozen at time scale 0";
}

TEST_F(PathTweenTest, ClosedPathComesBackToItsStart) {
  eng::Transform& target = car();
  PathSettings settings = bySpeed(10, PathKind::Curved);
  settings.closed = true;
  // The same tween is restricted and run again after its lap, so it must not be killed when the
  // lap completes.
  settings.autoKill = false;
  PathTween tween = eng::path::start(target, kSquare, settings);
  const float lap = tween.path()->length();
  run(1 + static_cast<int>(std::ceil(lap / 10 / tweentest::kStep)));
  EXPECT_TRUE(tween.completion().done());
  expectNear(target.position(), kSquare.front(), 1e-4f, "after a lap");

  tween.restrict(3, -1);  // the closing stretch only
  run(1);
  expectNear(target.position(), kSquare.back(), 1e-4f, "at the last waypoint");
  // The length of the first side serves for the closing side, as the sides of the square are
  // alike. The added frame is spare, since the placing step has already run.
  run(static_cast<int>(std::ceil(tween.path()->distanceOf(1) / 10 / tweentest::kStep)) + 1);
  EXPECT_TRUE(tween.completion().done());
  expectNear(target.position(), kSquare.front(), 1e-4f, "closed back to the first");
}

TEST_F(PathTweenTest, LoopsRestartOrTurnBack) {
  struct Case {
    Loop loop;
    int loops;
    std::vector<float> xEachSecond;  // 10 units per second over the first 10 units
    bool completes;
  };
  // Swinging back for three ways gives 0 to 10, 10 to 0 and 0 to 10, so it ends at 3 s. The
  // samples stop at 2.5 s, when only the two restarts, 2 s in all, have finished.
  const std::vector<Case> cases = {
      {Loop::Restart, 2, {5, 0, 5, 10, 10}, true},  // 0.5 s samples: 5, restart, 5, end
      {Loop::Yoyo, 3, {5, 10, 5, 0, 5}, false},
      {Loop::Yoyo, -1, {5, 10, 5, 0, 5}, false},
  };
  for (const Case& c : cases) {
    eng::Transform& target = car();
    PathSettings settings = bySpeed(10);
    settings.loop = c.loop;
    settings.loops = c.loops;
    PathTween tween = eng::path::start(target, kLine, settings);
    tween.restrict(0, 1);
    run(1);
    for (std::size_t i = 0; i < c.xEachSecond.size(); ++i) {
      // Samples lie five frames, 0.5 s, apart. For Restart the second one falls on the end of the
      // first round, which already reads as the start of the next: 0, not 10.
      run(5);
      EXPECT_NEAR(target.position().x, c.xEachSecond[i], 1e-4) << "sample " << i;
    }
    EXPECT_EQ(tween.completion().done(), c.completes);
    run(10);
    if (c.loops == 3) {
      EXPECT_TRUE(tween.completion().done()) << "three ways: ends at the far end";
      EXPECT_NEAR(target.position().x, 10, 1e-4);
    }
    eng::destroy(world, target.gameObject());
  }
}

TEST_F(PathTweenTest, OrientsAlongThePathLookingAhead) {
  eng::Transform& target = car();
  PathSettings settings = bySpeed(10, PathKind::Curved);
  settings.orient = true;
  settings.lookAhead = 0.05f;
  const PathTween tween = eng::path::start(target, kBends, settings);
  const eng::path::Path& path = *tween.path();
  for (int frame = 0; frame < 40; ++frame) {
    run(1);
    const float d = tween.distance();
    // lookAhead is a share of the whole length, so 0.05 looks a twentieth of the path ahead; the
    // point looked at stops at the path's end.
    const float ahead = std::min(d + 0.05f * path.length(), path.length());
    const vec3 toward = glm::normalize(path.pointAt(ahead) - path.pointAt(d));
    // Near the end the two points almost coincide and their difference has no dependable
    // direction, so such frames are not compared.
    if (ahead - d < 0.01f) continue;
    expectNear(target.forward(), toward, 1e-3f, "frame " + std::to_string(frame));
  }
}

TEST_F(PathTweenTest, LockedRotationAxesKeepTheirAngles) {
  // A ramp that climbs while it turns: with X locked the car yaws but never pitches.
  const std::vector<vec3> ramp = {{0, 0, 0}, {0, 5, 10}, {10, 10, 20}};
  eng::Transform& target = car();
  target.setEulerAngles({0, 0, 0});
  PathSettings settings = bySpeed(10, PathKind::Straight);
  settings.orient = true;
  settings.lockRotation = Axes::X | Axes::Z;
  eng::path::start(target, ramp, settings);
  run(5);
  EXPECT_NEAR(target.eulerAngles().x, 0, 1e-3);
  EXPECT_NEAR(target.eulerAngles().y, 0, 1e-3);
  // Twenty frames are 1.9 s, or 19 units, well past the first leg's length of about 11.2. The
  // second leg runs equally far in x and z, hence a heading of 45 degrees.
  run(15);
  EXPECT_NEAR(target.eulerAngles().x, 0, 1e-3);
  EXPECT_NEAR(target.eulerAngles().y, 45, 1e-2) << "facing along the second leg's heading";
  EXPECT_NEAR(target.eulerAngles().z, 0, 1e-3);
}

TEST_F(PathTweenTest, LockedPositionAxesStayPut) {
  const std::vector<vec3> hilly = {{0, 0, 0}, {10, 8, 0}, {20, 0, 0}};
  eng::Transform& target = car();
  target.setPosition({0, 3, 0});
  PathSettings settings = bySpeed(5, PathKind::Straight);
  settings.lockPosition = Axes::Y;
  eng::path::start(target, hilly, settings);
  // Thirty frames cover 14.5 units, past the top at about 12.8, so the locked height is checked
  // both climbing and descending.
  for (int i = 0; i < 6; ++i) {
    run(5);
    EXPECT_EQ(target.position().y, 3);
  }
  EXPECT_GT(target.position().x, 5);
}

TEST_F(PathTweenTest, LocalSpaceFollowsThePointsInTheParentsSpace) {
  eng::GameObject& lane = eng::createObject(world, "lane");
  lane.transform().setPosition({100, 0, 0});
  // The quarter turn makes local and world results differ, so a tween that wrote world positions
  // would fail the first check.
  lane.transform().setEulerAngles({0, 90, 0});
  eng::GameObject& bus = eng::createObject(world, "bus", &lane.transform());
  PathSettings settings = bySpeed(10);
  settings.local = true;
  settings.orient = true;
  eng::path::start(bus.transform(), kLine, settings);
  run(6);
  expectNear(bus.transform().localPosition(), {5, 0, 0}, 1e-4f, "local");
  expectNear(bus.transform().position(), {100, 0, -5}, 1e-4f, "world: the lane turns +x to -z");
  expectNear(bus.transform().localRotation() * eng::kForward, {1, 0, 0}, 1e-4f, "local heading");
}

TEST_F(PathTweenTest, WaypointsAreReportedAsTheyAreReached) {
  eng::Transform& target = car();
  Listener& listener = target.gameObject().addComponent<Listener>();
  std::vector<std::string> reached;
  PathTween tween = eng::path::start(target, kLine, bySpeed(20));
  // Set after start but before a frame has run, early enough to hear of waypoint 0, which is
  // reported when the first step places the target.
  tween.onWaypoint([&](int index) {
    reached.push_back(std::to_string(index) + "@" + std::to_string(eng::time().frameCount()));
  });
  tween.setWaypointMessage("OnNumber");
  run(30);
  // 20 units a second: waypoint 1 after 0.5 s (frame 6), 2 after 1 s, 3 after 2 s.
  EXPECT_EQ(reached, (std::vector<std::string>{"0@1", "1@6", "2@11", "3@21"}));
  EXPECT_EQ(listener.numbers, (std::vector<float>{0, 1, 2, 3}));
}

TEST_F(PathTweenTest, YoyoReportsTheWaypointsOnTheWayBack) {
  eng::Transform& target = car();
  std::vector<int> reached;
  PathSettings settings = bySpeed(20);
  settings.loop = Loop::Yoyo;
  settings.loops = 2;
  PathTween tween = eng::path::start(target, kLine, settings);
  tween.onWaypoint([&](int index) { reached.push_back(index); });
  // Each way takes 40 / 20 = 2 s, so both fit in 41 frames. Waypoint 3, where the tween turns,
  // must be reported once, not once per direction.
  run(50);
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 2, 1, 0}));
}

TEST_F(PathTweenTest, TweenOfADestroyedTransformEndsSilently) {
  eng::Transform& target = car();
  PathTween tween = eng::path::start(target, kLine, bySpeed(5));
  run(3);
  eng::destroy(world, target.gameObject());
  run(2);
  EXPECT_FALSE(tween.alive());
  EXPECT_TRUE(tween.completion().done());
  EXPECT_EQ(PathTween().completion().done(), true) << "an empty handle has nothing to wait for";
}

}  // namespace
