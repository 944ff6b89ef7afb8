#pragma once
// Marks a building: the follow camera never ends inside it and draws it see-through for as long
// as it stands between the camera and the dinosaur. No state of its own; the camera's lens keeps
// the fades.

#include "engine/core/behaviour.h"

class SeeThrough : public eng::Behaviour {
 public:
  static void describe(eng::ClassInfo<SeeThrough>& c) { c.name("SeeThrough"); }
};
