#pragma once
// The staggered entrance the menu and level pages play when shown: parts drop in from above,
// grow from nothing, and slide in from the left, from below and from the right, each a 0.5 s
// tween back to where the part stands, one after another. A group's delay grows per entry, also
// across empty entries; empty entries of the move groups are skipped, while the scale group
// expects none (an empty one ends the entrance there, as a missing reference does).
//
// Two orders exist. DropsFirst: drops, then growths on one running delay; the left, lower and
// right groups each start on their own (0.8, the page's down delay, 1.0 with a 0.2 step).
// Cascade: drops, left slides and growths on one running delay; then the lower group from 1.0
// and the right group from 0.6 (0.2 step).

#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace menu {

using ObjectList = std::vector<eng::Ref<eng::GameObject>>;

struct EntranceGroups {
  const ObjectList& movefrom_obj;
  const ObjectList& scalefrom_obj;
  const ObjectList& fromLeft_obj;
  const ObjectList& fromDown_obj;
  const ObjectList& fromRight_obj;
};

enum class EntranceOrder { DropsFirst, Cascade };

struct EntranceTiming {
  EntranceOrder order = EntranceOrder::DropsFirst;
  float firstDelay = 0.1f;  // the first part of the running delay
  float downDelay = 1.0f;   // DropsFirst: the first part rising from below
  float rightOffset = 1000;
};

// Where each part rests, recorded the first time the page is shown. A page hidden while its
// parts are still flying in (a quick Back, the help page covering the briefing) would otherwise
// come back with its parts parked at their starting offsets.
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

// What every page with the entrance carries: the distance and the five groups (content fills
// them), and where its parts rest.
class EntranceParts {
 public:
  float val = 500;
  ObjectList movefrom_obj;
  ObjectList fromLeft_obj;
  ObjectList scalefrom_obj;
  ObjectList fromRight_obj;
  ObjectList fromDown_obj;

 protected:
  void playEntrance(EntranceTiming timing);

 private:
  EntranceHome home_;
};

// The page's `val` as a field of the page class, for its class table.
template <class Page>
constexpr float Page::*entranceDistance() {
  return &Page::val;
}

}  // namespace menu
