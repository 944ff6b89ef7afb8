#pragma once
// A world with the input and UI systems on a 1280 x 800 screen, and helpers that build UI
// elements and press them with fingers.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace eng::test {

// A page controller that dispatches every button by its object's name.
class PageController : public Behaviour {
 public:
  std::vector<std::string> clicked;

  static void describe(ClassInfo<PageController>& c) {
    c.name("PageController").call("BUttonClick", &PageController::BUttonClick);
  }
  void BUttonClick(GameObject* button) { clicked.push_back(button->name()); }
};

class UiTest : public ::testing::Test {
 protected:
  UiTest()
      : input(eng::addSystem(world, std::make_unique<InputSystem>())),
        ui(eng::addSystem(world, std::make_unique<ui::UiSystem>(glm::ivec2(1280, 800)))) {
    setLogEcho(false);
    clearLog();
  }

  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) eng::frame(world, 1.0f / 60.0f);
  }

  // An element anchored at `anchor` with its pivot there too.
  ui::Element& element(const std::string& name, vec2 anchor, vec2 position, vec2 size,
                       GameObject* parent = nullptr) {
    GameObject& object = eng::createObject(world, name, parent ? &parent->transform() : nullptr);
    ui::Element& e = object.addComponent<ui::Element>();
    e.setAnchor(anchor);
    e.setPivot(anchor);
    e.setAnchoredPosition(position);
    e.setSize(size);
    return e;
  }

  // A button with an image, its bottom-left corner at `corner` on the canvas.
  ui::Button& button(const std::string& name, vec2 corner, vec2 size = {200, 100},
                     GameObject* parent = nullptr) {
    ui::Element& e = element(name, {0, 0}, corner, size, parent);
    e.gameObject().addComponent<ui::Image>();
    return e.gameObject().addComponent<ui::Button>();
  }

  // A finger pressing and lifting at a screen point, one frame each.
  void tap(vec2 screen, int finger = 0) {
    input.injectTouch(finger, TouchPhase::Began, screen);
    input.injectTouch(finger, TouchPhase::Ended, screen);
    frame(2);
  }

  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  InputSystem& input;
  ui::UiSystem& ui;
};

}  // namespace eng::test
