#pragma once
// The waypoint mover that carries traffic along designer paths: only Stop, which the contact
// handler calls on a wrecked vehicle, so far; the path following comes with the ambient life.

#include "engine/core/behaviour.h"

class hoMove : public eng::Behaviour {
 public:
  static void describe(eng::ClassInfo<hoMove>& c);

  // Ends the mover's routines and the tweens of its transform.
  void Stop();
};
