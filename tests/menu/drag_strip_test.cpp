// The drag strips: the strip follows a drag that began on its touch area, glides to a stop
// after the release, and is pulled back softly past either end; the indicator moves the other
// way and is pulled to its own end marks.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world_handle.h"
#include "engine/input/input_system.h"
#include "menu/level_scroll.h"
#include "menu/upgrade_scroll.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kPull = kFrame * 12;  // share of the gap closed per frame at an end

// One frame of pointer input: where the pointer is and what it does ("down", "move", "up",
// or nothing).
struct PointerStep {
  const char* action;
  float at;  // the pointer's coordinate along the strip's axis, pixels
};

struct DragCase {
  const char* name;
  bool active;
  bool onTexture;  // the press began on the touch area
  float start;     // where the strip stands
  std::vector<PointerStep> steps;
  std::vector<float> expected;  // the strip's position after each step
};

class DragStrips : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    input = &eng::addSystem(world, std::make_unique<eng::InputSystem>());
    strip = &eng::createObject(world, "Strip");
  }

  void pointer(const PointerStep& step, int axis) {
    const std::string_view action = step.action;
    if (action.empty()) return;
    eng::vec2 at{300, 300};
    at[axis] = step.at;
    const eng::PointerAction kind = action == "down" ? eng::PointerAction::Down
                                    : action == "up" ? eng::PointerAction::Up
                                                     : eng::PointerAction::Move;
    input->injectPointer(at, 0, kind);
  }

  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  eng::InputSystem* input = nullptr;
  eng::GameObject* strip = nullptr;
};

// A horizontal strip at SpeedScroll 1000 between its far end -500 and its near end 0.
TEST_F(DragStrips, AHorizontalStripFollowsGlidesAndSpringsBack) {
  const float p = kPull;
  const std::vector<DragCase> cases = {
      {"follows the finger 1:1 at this speed",
       true,
       true,
       0,
       {{"down", 600}, {"move", 500}, {"move", 450}},
       {0, -100, -150}},
      {"glides after the release, slowing by 0.75 a frame",
       true,
       true,
       0,
       {{"down", 600}, {"move", 500}, {"up", 500}, {"", 0}, {"", 0}},
       {0, -100, -175, -231.25f, -273.4375f}},
      {"switched off, nothing moves",
       false,
       true,
       0,
       {{"down", 600}, {"move", 500}, {"up", 500}},
       {0, 0, 0}},
      {"a press off the touch area does not drag",
       true,
       false,
       0,
       {{"down", 600}, {"move", 500}, {"up", 500}},
       {0, 0, 0}},
      {"past the far end it is pulled back",
       true,
       false,
       -600,
       {{"", 0}, {"", 0}},
       {-600 + 100 * p, -600 + 100 * (1 - (1 - p) * (1 - p))}},
      {"past the near end it is pulled back", true, false, 50, {{"", 0}}, {50 - 50 * p}},
  };
  for (const DragCase& c : cases) {
    auto& scroll = strip->addComponent<LevelScroll>();
    scroll.DragableObj = *strip;
    scroll.SpeedScroll = 1000;
    scroll.Maxlimit = -500;
    scroll.Minlimit = 0;
    scroll.Is_LevelSel = c.active;
    strip->transform().setPosition({c.start, 0, 0});
    eng::frame(world, kFrame);  // the strip's first frame, no input
    strip->transform().setPosition({c.start, 0, 0});
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      pointer(c.steps[i], 0);
      if (c.onTexture && std::string_view(c.steps[i].action) == "down") scroll.Is_OnTexture = true;
      eng::frame(world, kFrame);
      EXPECT_NEAR(strip->transform().position().x, c.expected[i], 0.01f)
          << c.name << ", step " << i;
    }
    pointer({"up", 0}, 0);
    eng::frame(world, kFrame);
    eng::destroy(world, scroll);
    eng::frame(world, kFrame);
  }
}

TEST_F(DragStrips, AStripLeftBeyondItsEndSettlesThereAndStays) {
  auto& scroll = strip->addComponent<LevelScroll>();
  scroll.DragableObj = *strip;
  scroll.SpeedScroll = 1000;
  scroll.Maxlimit = -500;
  scroll.Minlimit = 0;
  scroll.Is_LevelSel = true;
  eng::frame(world, kFrame);
  strip->transform().setPosition({-800, 0, 0});
  for (int i = 0; i < 120; ++i) eng::frame(world, kFrame);
  EXPECT_NEAR(strip->transform().position().x, -500, 0.01f);
}

// The column of dinosaur cards: up is its far end; its thumb runs the other way.
TEST_F(DragStrips, AVerticalStripMovesItsThumbTheOtherWay) {
  eng::GameObject& thumb = eng::createObject(world, "Thumb");
  thumb.transform().setPosition({0, 0.495f * 1000, 0});
  auto& scroll = strip->addComponent<Upgrade_Scroll>();
  scroll.DragableObj = *strip;
  scroll.ScrollerObj = thumb;
  scroll.IndicatorScale = 1000;
  scroll.SpeedScroll = 1000;
  scroll.Minlimit = 0;
  scroll.Maxlimit = 700;
  scroll.Is_UpgradePage = true;
  eng::frame(world, kFrame);
  input->injectPointer({300, 200}, 0, eng::PointerAction::Down);
  scroll.Is_OnTexture = true;
  eng::frame(world, kFrame);
  input->injectPointer({300, 300}, 0, eng::PointerAction::Move);
  eng::frame(world, kFrame);
  EXPECT_NEAR(strip->transform().position().y, 100, 0.01f);
  EXPECT_NEAR(thumb.transform().position().y, 495 - 0.25f * 0.1f * 1000, 0.01f);
  // Past the far end the strip and the thumb go to their far marks.
  strip->transform().setPosition({0, 900, 0});
  input->injectPointer({300, 300}, 0, eng::PointerAction::Up);
  for (int i = 0; i < 240; ++i) eng::frame(world, kFrame);
  EXPECT_NEAR(strip->transform().position().y, 700, 0.01f);
  EXPECT_NEAR(thumb.transform().position().y, 125, 0.01f);
  EXPECT_FALSE(scroll.Is_OnTexture);
}

}  // namespace
