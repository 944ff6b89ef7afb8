#pragma once
// A plain chase camera for the city: it trails the dinosaur a fixed distance behind and above,
// turns with the dinosaur's heading smoothly rather than at once, and looks at a point a little
// above its back. The dinosaur travels along its local +X, so "behind" is its local -X.
// Runs after every frame so it sees the dinosaur where this frame's input left it.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class DinoFollowCamera : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> Target;  // the dinosaur root
  float Distance = 15;               // behind the dinosaur, along its heading
  float Height = 10;                 // above its root
  float LookHeight = 4.5f;           // the point looked at, above its root
  float FollowSharpness = 6;         // per second: how quickly position catches up
  float TurnSharpness = 3;           // per second: how quickly the heading catches up

  static void describe(eng::ClassInfo<DinoFollowCamera>& c);

  void onFirstFrame();
  void onLateFrame();

  // Puts the camera at its resting place behind the target at once.
  void SnapToTarget();

 private:
  eng::vec3 desiredPosition() const;
  eng::vec3 lookPoint() const;
  eng::vec3 clearOfBuildings(eng::vec3 wanted) const;
  eng::vec3 heading_{1, 0, 0};  // smoothed travel direction, flat
};
