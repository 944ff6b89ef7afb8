#pragma once
// A wanderer on the navigation mesh; the contact handler switches it off with the agent of a
// wrecked vehicle. Its wandering comes with the ambient life.

#include "engine/core/behaviour.h"

class NaviMeshManager : public eng::Behaviour {
 public:
  static void describe(eng::ClassInfo<NaviMeshManager>& c) { c.name("NaviMeshManager"); }
};
