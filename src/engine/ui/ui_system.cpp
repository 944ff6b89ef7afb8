#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/components.h"
#include "engine/core/game_object.h"
#include "engine/core/world_handle.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/ui/draw_builder.h"

namespace eng::ui {

UiSystem::UiSystem(glm::ivec2 screenPixels) {
  setScreenSize(screenPixels);
}

void UiSystem::setScreenSize(glm::ivec2 pixels) {
  screen_ = glm::max(pixels, glm::ivec2(1));
  canvas_ = canvasScale(kReferenceSize, kMatchWidthOrHeight, screen_.x, screen_.y);
  if (world_) pushScreenToInput(*world_);
}

void UiSystem::pushScreenToInput(World& world) const {
  if (InputSystem* input = eng::systemOf<InputSystem>(world)) {
    input->input().setScreen(screen_, canvas_.pixelsPerUnit);
  }
}

const std::vector<LaidOut>& UiSystem::layout(World& world) {
  world_ = &world;
  laidOut_ = Layout::run(world, canvas_.size);
  placeJoysticks();
  return laidOut_;
}

// A stick on a UI element takes the element's rectangle: centred on it, as wide as its
// shorter side.
void UiSystem::placeJoysticks() const {
  for (const LaidOut& item : laidOut_) {
    for (Joystick* stick : item.element->gameObject().getComponents<Joystick>()) {
      stick->centre = vec2(item.rect.x + item.rect.width / 2, item.rect.y + item.rect.height / 2);
      stick->radius = std::min(item.rect.width, item.rect.height) / 2;
    }
  }
}

Element* UiSystem::hitTest(vec2 canvasPoint) const {
  return PointerRouter::hitTest(laidOut_, canvasPoint);
}

void UiSystem::readInput(World& world) {
  pushScreenToInput(world);
  layout(world);
  if (InputSystem* input = eng::systemOf<InputSystem>(world)) {
    router_.route(input->input(), laidOut_, worldPointer_);
  }
}

// The layout runs even when nothing is drawn: joysticks and element rectangles stay where a
// shown frame would leave them for the next frame's input.
void UiSystem::render(World& world) {
  if (drawEachFrame_) {
    buildDrawList(world);
  } else {
    layout(world);
  }
}

void UiSystem::buildDrawList(World& world) {
  layout(world);
  ui::buildDrawList(world, laidOut_, drawList_);
  drawList_.referenceSize = kReferenceSize;
  drawList_.matchWidthOrHeight = kMatchWidthOrHeight;
}

void UiSystem::sceneLoaded(World& world) {
  pushScreenToInput(world);
  layout(world);
}

}  // namespace eng::ui
