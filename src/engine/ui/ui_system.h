#pragma once
// The screen canvas and its frame work. In the input step (after the input system) it lays out
// the UI, places joysticks that sit on UI elements, and routes the pointer contacts: UI first,
// then the world handler. In the render step it lays out again and builds the frame's draw
// list for the renderer.
//
// The canvas has a reference size of 1280 x 800 and scales to the screen, blending the width
// and height ratios evenly, so a layout keeps its proportions on 16:9 and 16:10 screens.

#include <vector>

#include "engine/core/system.h"
#include "engine/render/canvas.h"
#include "engine/render/ui_draw.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/world_pointer.h"

namespace eng {
class World;
}

namespace eng::ui {

class UiSystem final : public System {
 public:
  static constexpr vec2 kReferenceSize{1280, 800};
  static constexpr float kMatchWidthOrHeight = 0.5f;

  explicit UiSystem(glm::ivec2 screenPixels = {1280, 800});

  // The window's drawable size changed; the input's canvas conversion follows.
  void setScreenSize(glm::ivec2 pixels);
  glm::ivec2 screenSize() const { return screen_; }
  const CanvasScale& canvas() const { return canvas_; }

  void setWorldPointerHandler(WorldPointerHandler handler) { worldPointer_ = std::move(handler); }

  // Lays out now (after building UI in a test or a tool) and returns the elements in draw
  // order. The input and render steps do this on their own.
  const std::vector<LaidOut>& layout(World& world);
  // The topmost element that catches presses at a canvas point, from the last layout.
  Element* hitTest(vec2 canvasPoint) const;
  // Whether the pointer (finger id, or kMousePointerId) pressed on a UI element and is held.
  bool ownsPointer(int pointerId) const { return router_.ownedByUi(pointerId); }
  // The list built by the last render step.
  const UiDrawList& drawList() const { return drawList_; }
  // A headless run draws nothing: its render step lays out but builds no draw list;
  // buildDrawList() makes one on demand (a screenshot).
  void setDrawEachFrame(bool on) { drawEachFrame_ = on; }

  void readInput(World& world) override;
  void render(World& world) override;
  // Lays out and builds the draw list now, whether or not the render step does.
  void buildDrawList(World& world);
  void sceneLoaded(World& world) override;
  int order() const override { return -80; }  // after the input system, before the renderer

 private:
  void pushScreenToInput(World& world) const;
  void placeJoysticks() const;

  glm::ivec2 screen_;
  CanvasScale canvas_;
  World* world_ = nullptr;
  std::vector<LaidOut> laidOut_;
  PointerRouter router_;
  WorldPointerHandler worldPointer_;
  UiDrawList drawList_;
  bool drawEachFrame_ = true;
};

}  // namespace eng::ui
