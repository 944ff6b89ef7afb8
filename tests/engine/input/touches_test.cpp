// Fingers and the pointer: phases over frames, taps inside one frame, the mouse simulated by
// the first finger and the multi-touch switch.

#include "input_fixture.h"

namespace eng::test {
namespace {

TEST_F(InputTest, TouchPhasesFollowTheFingerAcrossFrames) {
  system.injectTouch(4, TouchPhase::Began, {100, 100}, 0.5f);
  frame();
  ASSERT_EQ(in().touchCount(), 1);
  EXPECT_EQ(in().touch(0).fingerId, 4);
  EXPECT_EQ(in().touch(0).phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(in().touch(0).pressure, 0.5f);
  // A finger with no event in a frame stays listed and turns Stationary.
  frame();
  EXPECT_EQ(in().touch(0).phase, TouchPhase::Stationary);
  // Two moves within one frame merge into one: the delta runs from the last frame's position,
  // (120, 90) - (100, 100) = (20, -10).
  system.injectTouch(4, TouchPhase::Moved, {110, 95});
  system.injectTouch(4, TouchPhase::Moved, {120, 90});
  frame();
  EXPECT_EQ(in().touch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(in().touch(0).delta, vec2(20, -10));
  EXPECT_EQ(in().touch(0).position, vec2(120, 90));
  system.injectTouch(4, TouchPhase::Ended, {120, 90});
  frame();
  EXPECT_EQ(in().touch(0).phase, TouchPhase::Ended);
  // An ended finger stays listed for exactly one frame, so readers can see the release; after that
  // its index is out of range.
  frame();
  EXPECT_EQ(in().touchCount(), 0);
  EXPECT_THROW(static_cast<void>(in().touch(0)), std::out_of_range);
}

TEST_F(InputTest, QuickTapBeginsOneFrameAndEndsTheNext) {
  system.injectTouch(0, TouchPhase::Began, {50, 50});
  // Queued in the same frame as the press, the release is held back a frame, so that both phases
  // can be seen.
  system.injectTouch(0, TouchPhase::Ended, {50, 50});
  frame();
  ASSERT_EQ(in().touchCount(), 1);
  EXPECT_EQ(in().touch(0).phase, TouchPhase::Began);
  frame();
  ASSERT_EQ(in().touchCount(), 1);
  EXPECT_EQ(in().touch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, FirstFingerActsAsThePointer) {
  // Gives the mouse a resting place, to which the pointer must return once the finger has gone.
  system.injectPointer({300, 300}, 0, PointerAction::Move);
  frame();
  EXPECT_EQ(in().pointerPosition(), vec2(300, 300));
  system.injectTouch(1, TouchPhase::Began, {40, 60});
  frame();
  EXPECT_EQ(in().pointerPosition(), vec2(40, 60));
  EXPECT_TRUE(in().pointerDown(0));
  EXPECT_TRUE(in().pointerHeld(0));
  system.injectTouch(1, TouchPhase::Moved, {50, 40});
  frame();
  // The finger went from (40, 60) to (50, 40), which is 10 across and -20 up, before scaling.
  EXPECT_FLOAT_EQ(in().axis("Mouse X"), 10 * Input::kMouseAxisScale);
  EXPECT_FLOAT_EQ(in().axis("Mouse Y"), -20 * Input::kMouseAxisScale);
  system.injectTouch(1, TouchPhase::Ended, {50, 40});
  frame();
  EXPECT_TRUE(in().pointerUp(0));
  frame();
  EXPECT_EQ(in().pointerPosition(), vec2(300, 300));
  // The pointer has jumped from (50, 40) back to the mouse, but that jump must not read as
  // movement.
  EXPECT_EQ(in().axis("Mouse X"), 0);
}

TEST_F(InputTest, MouseMovementAxesAndContacts) {
  system.injectPointer({100, 100}, 0, PointerAction::Move);  // first sighting: no movement
  frame();
  EXPECT_EQ(in().axis("Mouse X"), 0);
  // A mouse that moves with no button down is not a contact; pressing the button makes it one.
  EXPECT_TRUE(in().contacts().empty());
  system.injectPointer({100, 100}, 0, PointerAction::Down);
  frame();
  ASSERT_EQ(in().contacts().size(), 1u);
  EXPECT_EQ(in().contacts()[0].id, kMousePointerId);
  EXPECT_TRUE(in().contacts()[0].began());
  system.injectPointer({130, 90}, 0, PointerAction::Move);
  frame();
  EXPECT_TRUE(in().contacts()[0].moved());
  // The mouse moved by (30, -10), and the axes report a tenth of that.
  EXPECT_FLOAT_EQ(in().axis("Mouse X"), 3);
  EXPECT_FLOAT_EQ(in().axis("Mouse Y"), -1);
  system.injectPointer({130, 90}, 0, PointerAction::Up);
  frame();
  // As with a finger, the released contact is listed for one more frame and then dropped.
  EXPECT_TRUE(in().contacts()[0].ended());
  frame();
  EXPECT_TRUE(in().contacts().empty());
}

TEST_F(InputTest, MultiTouchSwitchIgnoresASecondFinger) {
  system.input().setMultiTouch(false);
  system.injectTouch(0, TouchPhase::Began, {10, 10});
  system.injectTouch(1, TouchPhase::Began, {20, 20});
  frame();
  // Only the finger that landed first is kept; the second press is dropped, not queued for later.
  EXPECT_EQ(in().touchCount(), 1);
  system.input().setMultiTouch(true);
  system.injectTouch(2, TouchPhase::Began, {30, 30});
  frame();
  // Finger 0 is still down and finger 2 joins it. Finger 1 does not reappear when the switch goes
  // back on, so index 1 belongs to finger 2.
  ASSERT_EQ(in().touchCount(), 2);
  EXPECT_EQ(in().touch(1).fingerId, 2);
}

}  // namespace
}  // namespace eng::test
