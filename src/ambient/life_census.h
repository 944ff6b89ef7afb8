#pragma once
// A head count of the city's life for the state dump and the tests: how many civilians,
// vehicles and animals there are, how many have moved away from where they started, and where a
// few of each started and are now. Counted twice a second.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"

namespace eng {
class GameObject;
}

class LifeCensus : public eng::Behaviour {
 public:
  static constexpr float kMoved = 1;  // units from the start that count as having moved
  static constexpr int kSamples = 3;

  static inline eng::Static<eng::Ref<LifeCensus>> myScript;

  int civilians = 0;
  int vehicles = 0;
  int animals = 0;
  int movedCivilians = 0;
  int movedVehicles = 0;
  int movedAnimals = 0;
  // The first few of each kind: where they started and where they are.
  std::vector<eng::vec3> civilianStarts, civilianPositions;
  std::vector<eng::vec3> vehicleStarts, vehiclePositions;
  std::vector<eng::vec3> animalStarts, animalPositions;

  static void describe(eng::ClassInfo<LifeCensus>& c);

  void onCreate() override;
  void onFirstFrame() override;
  void Count();

 private:
  struct Group {
    std::vector<eng::Ref<eng::GameObject>> members;
    std::vector<eng::vec3> starts;
  };
  void take(Group& group, eng::GameObject& member);
  static int moved(const Group& group, std::vector<eng::vec3>& starts,
                   std::vector<eng::vec3>& positions);

  Group civilians_, vehicles_, animals_;
};
