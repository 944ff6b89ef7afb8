#pragma once
// Draws the map's path line through a list of points: on its first frame it takes the
// dinosaur's map line renderer and gives it a point per entry; every frame the points follow
// the entries' world positions. A list of none or of 100 and more points leaves the line as it is.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace eng {
class LineRenderer;
}

class LineDraw_Tovi : public eng::Behaviour {
 public:
  eng::Ref<eng::LineRenderer> LineObj;
  std::vector<eng::Ref<eng::Transform>> pathobjects;

  static constexpr std::size_t kMostPoints = 99;

  static void describe(eng::ClassInfo<LineDraw_Tovi>& c);

  void onFirstFrame() override;
  void onFrame() override;
};
