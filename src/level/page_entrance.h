#pragma once
// The staggered entrance the level pages play each time they are shown: parts drop in from
// above, grow from nothing, and slide in from the left, from below and from the right, each a
// 0.5 s tween back to where the part stands, one after another. A group's delay grows per
// entry, also across empty entries; empty entries of the move groups are skipped, while the
// scale group expects none (an empty one ends the entrance there, as a missing reference does).

#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace level {

using ObjectList = std::vector<eng::Ref<eng::GameObject>>;

struct EntranceGroups {
  const ObjectList& movefrom_obj;
  const ObjectList& scalefrom_obj;
  const ObjectList& fromLeft_obj;
  const ObjectList& fromDown_obj;
  const ObjectList& fromRight_obj;
};

struct EntranceTiming {
  float firstDelay = 0.1f;  // drop-ins, then the scale group on the same counter
  float downDelay = 1.0f;   // the first part rising from below
  float rightOffset = 1000;
};

// Where each part rests, recorded the first time the page is shown. A page hidden while its
// parts are still flying in (the help page covering the briefing) would otherwise come back
// with its parts parked at their starting offsets.
struct EntranceHome {
  struct Placement {
    eng::vec3 localPosition;
    eng::vec3 localScale;
  };
  std::unordered_map<eng::ObjectId, Placement, eng::ObjectIdHash> parts;
};

// `distance` is the page's `val`: how far the parts drop, rise and slide from the left.
void playEntrance(float distance, const EntranceGroups& groups, EntranceTiming timing,
                  EntranceHome& home);

}  // namespace level
