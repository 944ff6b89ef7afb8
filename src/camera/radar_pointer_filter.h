#pragma once
// On the small map, the radar pointers of one kind of target (the tankers of a mission, say)
// read as one arrow: of those that show their arrow, only the nearest target's keeps it, so a
// group of far targets is one arrow in their direction rather than a fan of chevrons round the
// dinosaur. Runs after the pointers have been turned and shown for the frame.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class RadarHandler;

class RadarPointerFilter : public eng::Behaviour {
 public:
  std::vector<eng::Ref<RadarHandler>> Radars;  // the targets of one kind

  static void describe(eng::ClassInfo<RadarPointerFilter>& c);

  void onLateFrame() override;
};
