// The waypoint mover over a three-point path (0,0,0) -> (10,0,0) -> (10,0,10): loop types,
// stops and messages, speed changes, pause and resume, and the sibling stop at a one-way end.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <vector>

#include "ambient/car_speed_controoler.h"
#include "ambient/ho_move.h"
#include "ambient/path_container.h"
#include "ambient/ping_pong_move.h"
#include "ambient_fixture.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/tween/path_tween_system.h"
#include "engine/tween/tweens.h"

namespace ambient::test {
namespace {

const eng::vec3 kPoints[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};

// Records the messages a mover sends to its own object, with their arguments.
class MessageLog : public eng::Behaviour {
 public:
  struct Entry {
    std::string what;
    double time;
  };
  std::vector<Entry> entries;

  static void describe(eng::ClassInfo<MessageLog>& c) {
    c.name("MessageLog")
        .call("Plain", &MessageLog::Plain)
        .call("Number", &MessageLog::Number)
        .call("Words", &MessageLog::Words)
        .call("Thing", &MessageLog::Thing)
        .call("Flat", &MessageLog::Flat)
        .call("Space", &MessageLog::Space);
  }
  void Plain() { add("plain"); }
  void Number(float n) { add("number " + std::to_string(static_cast<int>(n))); }
  void Words(std::string text) { add("text " + std::move(text)); }
  void Thing(eng::GameObject& object) { add("object " + object.name()); }
  void Flat(eng::vec2 v) { add("vec2 " + std::to_string(static_cast<int>(v.x + v.y))); }
  void Space(eng::vec3 v) { add("vec3 " + std::to_string(static_cast<int>(v.x + v.y + v.z))); }

 private:
  void add(std::string what) { entries.push_back({std::move(what), eng::time().time()}); }
};

class HoMoveTest : public AmbientScene {
 protected:
  void SetUp() override {
    AmbientScene::SetUp();
    eng::tween::install(*world);
  }

  PathContainer& path(const std::vector<eng::vec3>& points = {std::begin(kPoints),
                                                              std::end(kPoints)}) {
    auto& container = object("Path").addComponent<PathContainer>();
    for (const eng::vec3& p : points) container.addWaypoint(p);
    return container;
  }

  // A mover on straight segments at 10 units a second: one second per segment.
  hoMove& mover(PathContainer& on, hoMove::LoopType loop, eng::Transform* parent = nullptr) {
    eng::GameObject& car = object("Car", {0, 0, 0}, parent);
    auto& move = car.addComponent<hoMove>();
    move.pathContainer = on;
    move.pathtype = eng::path::PathKind::Straight;
    move.speed = 10;
    move.looptype = loop;
    move.onStart = true;
    return move;
  }

  // Every waypoint sends "Number" with its own index.
  MessageLog& numbered(hoMove& move) {
    auto& log = move.gameObject().addComponent<MessageLog>();
    for (int w = 0; w < 3; ++w) {
      MessageOptions& options = move.GetMessageOption(w, 0);
      options.message[0] = "Number";
      options.type[0] = MessageOptions::ValueType::Numeric;
      options.num[0] = static_cast<float>(w);
    }
    return log;
  }
  static std::vector<int> visits(const MessageLog& log) {
    std::vector<int> seen;
    for (const auto& e : log.entries) seen.push_back(std::stoi(e.what.substr(7)));
    return seen;
  }

  static eng::vec3 at(const hoMove& move) { return move.transform().position(); }
};

// Each waypoint costs the mover a frame or two (a routine resumes in the frame after the
// tween's completion), so positions are checked to a few frames of travel.
MATCHER_P(NearPoint, expected, "") {
  return glm::distance(arg, expected) < 0.6f;
}

// Each loop type over the same path for 6.5 s, recorded by the message every waypoint sends
// with its index; the random order is checked pass by pass.
TEST_F(HoMoveTest, EachLoopTypeOverThreePoints) {
  const struct {
    hoMove::LoopType loop;
    std::vector<int> expected;
  } cases[] = {
      {hoMove::LoopType::none, {0, 1, 2}},
      // Without a closed path each pass starts over from waypoint 0.
      {hoMove::LoopType::loop, {0, 1, 2, 0, 1, 2, 0, 1, 2, 0}},
      {hoMove::LoopType::pingPong, {0, 1, 2, 1, 0, 1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.loop));
    SetUp();
    hoMove& move = mover(path(), c.loop);
    const MessageLog& log = numbered(move);
    seconds(6.5f);
    EXPECT_EQ(visits(log), c.expected);
    EXPECT_EQ(move.hasTween(), c.loop != hoMove::LoopType::none);
    if (c.loop == hoMove::LoopType::none) {
      EXPECT_EQ(at(move), kPoints[2]);
    }
  }

  SetUp();
  hoMove& random = mover(path(), hoMove::LoopType::random);
  const MessageLog& log = numbered(random);
  seconds(12.5f);
  const std::vector<int> seen = visits(log);
  ASSERT_GE(seen.size(), 9u);
  EXPECT_EQ(seen.front(), 0);  // the first pass starts where it stands
  // Every pass visits each waypoint once and the next starts where the last one ended.
  for (std::size_t pass = 0; pass + 2 < seen.size(); pass += 2) {
    const std::set<int> visited{seen[pass], seen[pass + 1], seen[pass + 2]};
    EXPECT_EQ(visited, (std::set<int>{0, 1, 2})) << "pass from " << pass;
  }
}

TEST_F(HoMoveTest, LoopWithClosedPathDrivesBackToTheStart) {
  hoMove& move = mover(path(), hoMove::LoopType::loop);
  move.closePath = true;
  seconds(3.0f);  // on the closing stretch, 14.1 long
  EXPECT_EQ(move.currentPoint, 2);
  EXPECT_GT(glm::distance(at(move), kPoints[2]), 5.0f);
  EXPECT_NEAR(at(move).x, at(move).z, 1e-3f);  // on the diagonal back to waypoint 0
  seconds(0.8f);
  EXPECT_EQ(move.currentPoint, 0);
  EXPECT_FLOAT_EQ(at(move).z, 0);
}

// Two stop times on a three-point path: waypoint 1 holds the car 2 s, waypoint 2 counts as 0.
TEST_F(HoMoveTest, StopsAtAWaypointAndSendsItsMessages) {
  hoMove& move = mover(path(), hoMove::LoopType::none);
  move.StopAtPoint = {0, 2};
  move.idleAnim = "Idle";
  move.walkAnim = "Walk";
  clips(move.gameObject(), "Walk", "Idle");
  auto& log = move.gameObject().addComponent<MessageLog>();
  MessageOptions& options = move.GetMessageOption(1, 0);
  options.message[0] = "Number";
  options.type[0] = MessageOptions::ValueType::Numeric;
  options.num[0] = 7;

  seconds(1.5f);
  EXPECT_THAT(at(move), NearPoint(kPoints[1]));
  EXPECT_TRUE(move.anim->isPlaying("Idle"));
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.entries[0].what, "number 7");
  EXPECT_NEAR(log.entries[0].time, 1.0, 0.05);
  seconds(1.0f);
  EXPECT_THAT(at(move), NearPoint(kPoints[1]));  // still stopped at 2.5 s
  seconds(1.0f);
  EXPECT_THAT(at(move), NearPoint(eng::vec3(10, 0, 5)));  // left at 3 s
  EXPECT_TRUE(move.anim->isPlaying("Walk"));
  EXPECT_EQ(move.StopAtPoint.size(), 3u);
  seconds(2);
  EXPECT_EQ(log.entries.size(), 1u);  // no message at the other waypoints
}

TEST_F(HoMoveTest, MessagesCarryTheArgumentTheirTypeNames) {
  using Type = MessageOptions::ValueType;
  hoMove& move = mover(path(), hoMove::LoopType::none);
  auto& log = move.gameObject().addComponent<MessageLog>();
  eng::GameObject& sign = object("Sign");
  const struct {
    const char* method;
    Type type;
    const char* expected;
  } cases[] = {
      {"Plain", Type::None, "plain"},     {"Number", Type::Numeric, "number 3"},
      {"Words", Type::Text, "text stop"}, {"Thing", Type::Object, "object Sign"},
      {"Flat", Type::Vector2, "vec2 3"},  {"Space", Type::Vector3, "vec3 6"},
      {"", Type::None, nullptr},        // an empty name is skipped
      {"Nobody", Type::None, nullptr},  // no receiver: not an error
  };
  int i = 0;
  for (const auto& c : cases) {
    MessageOptions& options = move.GetMessageOption(0, i++);
    options.message.back() = c.method;
    options.type.back() = c.type;
    options.num.back() = 3;
    options.text.back() = "stop";
    options.obj.back() = sign;
    options.vect2.back() = {1, 2};
    options.vect3.back() = {1, 2, 3};
  }
  frames(2);
  std::vector<std::string> got;
  for (const auto& e : log.entries) got.push_back(e.what);
  std::vector<std::string> expected;
  for (const auto& c : cases)
    if (c.expected) expected.push_back(c.expected);
  EXPECT_EQ(got, expected);
  EXPECT_FALSE(eng::logContains("Nobody"));
}

// A pingPong mover meets the end waypoint's messages once per turn, at the start of the way
// back.
TEST_F(HoMoveTest, PingPongSendsTheEndMessageOncePerTurn) {
  hoMove& move = mover(path(), hoMove::LoopType::pingPong);
  move.StopAtPoint = {0, 0, 1};
  const MessageLog& log = numbered(move);
  seconds(2.8f);
  EXPECT_EQ(visits(log), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(at(move), kPoints[2]);  // the end waypoint's stop, at the start of the way back
  seconds(6.2f);
  EXPECT_EQ(visits(log), (std::vector<int>{0, 1, 2, 1, 0, 1, 2}));
}

TEST_F(HoMoveTest, ChangeSpeedScalesTheTween) {
  hoMove& fast = mover(path(), hoMove::LoopType::none);
  fast.speed = 5;
  frames(1);
  fast.ChangeSpeed(10);
  seconds(1.0f);
  EXPECT_NEAR(at(fast).x, 10, 0.3f);  // twice 5 units a second

  SetUp();
  hoMove& timed = mover(path(), hoMove::LoopType::none);
  timed.timeValue = hoMove::TimeValue::time;
  timed.speed = 4;  // seconds for the whole path
  frames(1);
  timed.ChangeSpeed(8);
  seconds(2.0f);
  EXPECT_NEAR(at(timed).x, 5, 0.3f);  // half the time scale: a quarter of 20 units in 2 s
}

// Pause during a stop ends the stop at once; the mover waits for Resume, and Resume plays only
// its own tweens.
TEST_F(HoMoveTest, PauseEndsAStopAndResumeGoesOn) {
  hoMove& move = mover(path(), hoMove::LoopType::none);
  move.StopAtPoint = {0, 10};
  hoMove& other = mover(path(), hoMove::LoopType::loop);
  seconds(1.5f);
  other.Pause();
  const eng::vec3 otherHeld = at(other);
  move.Pause();
  seconds(3);
  EXPECT_THAT(at(move), NearPoint(kPoints[1]));
  EXPECT_TRUE(move.isWaiting());
  move.Resume();
  seconds(0.5f);
  EXPECT_THAT(at(move), NearPoint(eng::vec3(10, 0, 5)));  // the 10 s stop is over
  EXPECT_EQ(at(other), otherHeld);                        // still paused
}

TEST_F(HoMoveTest, NoneWithIsengineStopsEveryMoverAmongItsSiblings) {
  eng::GameObject& convoy = object("Convoy");
  hoMove& lead = mover(path(), hoMove::LoopType::none, &convoy.transform());
  lead.Isengine = true;
  PathContainer& long_way = path({{0, 0, 50}, {100, 0, 50}});
  hoMove& second = mover(long_way, hoMove::LoopType::loop, &convoy.transform());
  hoMove& stranger = mover(long_way, hoMove::LoopType::loop);
  seconds(2.5f);
  const eng::vec3 held = at(second);
  seconds(1);
  EXPECT_FALSE(second.hasTween());
  EXPECT_EQ(at(second), held);
  EXPECT_TRUE(stranger.hasTween());  // not a sibling
  EXPECT_GT(at(stranger).x, held.x);
}

TEST_F(HoMoveTest, GlidesOntoThePathFirst) {
  hoMove& move = mover(path(), hoMove::LoopType::none);
  move.moveToPath = true;
  move.transform().setPosition({-10, 0, 0});
  seconds(0.5f);
  EXPECT_LT(at(move).x, 0);  // on the way to waypoint 0
  seconds(1.0f);
  EXPECT_FALSE(move.moveToPath);
  seconds(3);
  EXPECT_THAT(at(move), NearPoint(kPoints[2]));
}

TEST_F(HoMoveTest, PathsWithoutTwoWaypointsLeaveTheMoverIdle) {
  hoMove& none = mover(path(), hoMove::LoopType::loop);
  none.pathContainer = nullptr;
  none.gameObject().setName("Lost");
  hoMove& single = mover(path({{5, 0, 5}}), hoMove::LoopType::loop);
  frames(3);
  EXPECT_TRUE(eng::logContains("Lost has no path! Please set Path Container."));
  EXPECT_TRUE(eng::logContains("needs at least two waypoints"));
  EXPECT_FALSE(none.hasTween());
  EXPECT_FALSE(single.hasTween());
}

TEST_F(HoMoveTest, StopAndResetReturnToIdle) {
  hoMove& move = mover(path(), hoMove::LoopType::loop);
  move.sizeToAdd = 1;
  seconds(1.5f);
  EXPECT_THAT(at(move), NearPoint(eng::vec3(10, 1, 5)));
  move.Stop();
  const eng::vec3 held = at(move);
  seconds(1);
  EXPECT_EQ(at(move), held);
  EXPECT_EQ(eng::path::count(move.transform()), 0u);
  move.Reset();
  EXPECT_EQ(move.currentPoint, 0);
  EXPECT_THAT(at(move), NearPoint(eng::vec3(0, 1, 0)));
}

// factor 2 drives the swing past its ends, so it dwells there while the sine is beyond 0.5.
TEST_F(HoMoveTest, PingPongMoveSwingsBetweenItsOffsets) {
  eng::GameObject& buoy = object("Buoy", {1, 0, 0});
  auto& swing = buoy.addComponent<pingPongMove>();
  swing.startPos = {0, 0, -2};
  swing.endPos = {0, 0, 2};
  swing.factor = 2;
  swing.speed = 1;
  float lowest = 10;
  float highest = -10;
  int atEnd = 0;
  const int count = 60 * 7;
  for (int i = 0; i < count; ++i) {
    frames(1);
    const float z = buoy.transform().localPosition().z;
    lowest = std::min(lowest, z);
    highest = std::max(highest, z);
    atEnd += std::abs(std::abs(z) - 2) < 1e-4f ? 1 : 0;
  }
  EXPECT_FLOAT_EQ(lowest, -2);
  EXPECT_FLOAT_EQ(highest, 2);
  EXPECT_NEAR(static_cast<float>(atEnd) / count, 2.0f / 3,
              0.05f);  // |sin| > 0.5 two thirds of the time
  EXPECT_FLOAT_EQ(buoy.transform().localPosition().x, 1);
}

// Each call draws a playback speed from 0.5 to 1.5 for the vehicle's state machine.
TEST_F(HoMoveTest, CarSpeedControolerDrawsASpeedForTheStateMachine) {
  eng::GameObject& van = object("Van");
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->addState("Drive", namedClip("Drive"));
  auto& gait = van.addComponent<eng::Animator>(controller);
  auto& speeds = van.addComponent<CarSpeedControoler>();
  float lowest = 2;
  float highest = 0;
  for (int i = 0; i < 200; ++i) {
    speeds.ChangeSpeed();
    lowest = std::min(lowest, gait.speed());
    highest = std::max(highest, gait.speed());
  }
  EXPECT_GE(lowest, 0.5f);
  EXPECT_LE(highest, 1.5f);
  EXPECT_LT(lowest, 0.6f);  // the whole range is used
  EXPECT_GT(highest, 1.4f);
}

}  // namespace
}  // namespace ambient::test
