#pragma once
// A civilian that walks to and fro; the contact handler switches it off at a kill. Its walking
// comes with the ambient life.

#include "engine/core/behaviour.h"

class PeopleRunning : public eng::Behaviour {
 public:
  static void describe(eng::ClassInfo<PeopleRunning>& c) { c.name("PeopleRunning"); }
};
