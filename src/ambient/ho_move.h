#pragma once
// The waypoint mover: carries its object along a path container's waypoints, segment by
// segment, on one path tween per pass. It may first glide onto the path, stops at waypoints
// for their stop times, sends each waypoint's named messages, plays a walk clip while moving
// and an idle clip while standing, and at the end of a pass stops (none), starts over (loop),
// turns back (pingPong) or goes on in a new random order (random). The contact handler calls
// Stop on a wrecked vehicle.
//
// Paths need at least two waypoints; a shorter one is reported and the mover stays idle.

#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/tween/ease.h"
#include "engine/tween/path_tween.h"

class PathContainer;

// The named messages of one waypoint: parallel lists, one entry per message; `type` says which
// list holds the message's argument.
struct MessageOptions {
  enum class ValueType { None = 0, Object = 1, Text = 2, Numeric = 3, Vector2 = 4, Vector3 = 5 };

  std::vector<std::string> message;
  std::vector<ValueType> type;
  std::vector<eng::Ref<eng::GameObject>> obj;
  std::vector<std::string> text;
  std::vector<float> num;
  std::vector<eng::vec2> vect2;
  std::vector<eng::vec3> vect3;

  // Appends an empty message (no name, no argument).
  void addEmpty();
  std::size_t size() const { return message.size(); }
};

class hoMove : public eng::Behaviour {
 public:
  enum class LoopType { none = 0, loop = 1, pingPong = 2, random = 3 };
  enum class TimeValue { time = 0, speed = 1 };

  eng::Ref<PathContainer> pathContainer;
  eng::path::PathKind pathtype = eng::path::PathKind::Curved;
  bool onStart = false;
  bool moveToPath = false;
  bool closePath = false;
  bool orientToPath = false;
  bool local = false;
  float lookAhead = 0;
  float sizeToAdd = 0;
  std::vector<float> StopAtPoint;
  std::vector<MessageOptions> _messages;
  TimeValue timeValue = TimeValue::speed;
  float speed = 5;
  eng::tween::Ease easetype = eng::tween::Ease::linear;
  LoopType looptype = LoopType::loop;
  float delaytime = 0;
  bool Isengine = false;
  int currentPoint = 0;
  eng::path::Axes lockAxis = eng::path::Axes::None;
  eng::path::Axes lockPosition = eng::path::Axes::None;
  eng::Ref<eng::Animation> anim;
  std::string walkAnim;
  std::string idleAnim;
  bool crossfade = false;

  hoMove();

  static void describe(eng::ClassInfo<hoMove>& c);

  void onFirstFrame() override;

  void StartMove();
  void SetPath(eng::GameObject& newPath);
  void SetPath(PathContainer& newPath);
  void Stop();
  void Reset();
  void Pause();
  void Resume();
  void ChangeSpeed(float value);
  MessageOptions& GetMessageOption(int waypointID, int messageID);

  eng::Routine Move();
  eng::Routine MoveToPath();
  eng::Routine NextWaypoint();
  eng::Routine WaitDelay();
  eng::Routine SendMessages();
  eng::Routine ReachedEnd();

  // For tests and the state dump.
  bool isWaiting() const { return p_.waiting; }
  bool hasTween() const { return p_.tween.alive(); }
  const std::vector<eng::vec3>& pathPoints() const { return p_.wpPos; }

 private:
  static constexpr float kCrossFade = 0.2f;

  float stopTime(int waypoint) const;
  eng::vec3 raised(const eng::Transform& waypoint) const;
  void fillPath(bool reversed);
  void place(eng::vec3 point);
  void buildTween();
  void forgetTween();
  void playClip(const std::string& clip);
  void initMessages(std::size_t count);
  void sendMessage(const MessageOptions& options, std::size_t i);
  void shuffle();
  void stopSiblings();

  // Where the mover is on its path. A copy of a mover starts idle, so the progress is not
  // copied with the designer values.
  struct Progress {
    Progress() = default;
    Progress(const Progress&) {}
    Progress& operator=(const Progress&) { return *this; }

    std::vector<eng::Ref<eng::Transform>> waypoints;
    bool repeat = false;  // the pingPong return leg is under way
    eng::path::PathTween tween;
    std::vector<eng::vec3> wpPos;  // the points of the current tween's path
    eng::path::PathSettings tParms;
    std::vector<int> rndArray;
    int rndIndex = 0;
    bool waiting = false;  // paused by Pause
    float originSpeed = 0;
  };

  Progress p_;
  eng::Random rand;
};
