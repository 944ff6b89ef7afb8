#pragma once
// Lays out every live UI element of a world on the canvas, parents before children, and lists
// them in draw order: scene order for the top-level elements, then depth first with later
// siblings drawn over earlier ones.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/element.h"

namespace eng {
class World;
}

namespace eng::ui {

struct LaidOut {
  Element* element = nullptr;
  UiRect rect;      // canvas units
  float alpha = 1;  // of the canvas groups above
  bool interactable = true;
  bool blocksRaycasts = true;
};

class Layout {
 public:
  // Lays out and returns the elements in draw order; the elements keep their rectangles.
  static std::vector<LaidOut> run(const World& world, vec2 canvasSize);

 private:
  static void place(Element& element, vec2 canvasSize, std::uint64_t pass);
};

}  // namespace eng::ui
