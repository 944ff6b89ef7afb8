// The on-screen sticks and the shared flags the camera behaviours read: which presses, drags
// and releases set and clear Isdraging, PointerMove and fingerIdJoystick.

#include "input_fixture.h"

namespace eng::test {
namespace {

class JoystickTest : public InputTest {
 protected:
  JoystickTest()
      : move(addStick("MoveStick", {200, 200}, 100, "Horizontal", "Vertical", false)),
        camera(addStick("CameraStick", {1000, 200}, 100, "CameraX", "CameraY", true)) {
    frame();
  }

  void touch(int id, TouchPhase phase, vec2 at) {
    system.injectTouch(id, phase, at);
    frame();
  }

  Joystick& move;
  Joystick& camera;
};

TEST_F(JoystickTest, CameraStickSetsAndClearsTheSharedFlags) {
  touch(7, TouchPhase::Began, {1000, 200});
  EXPECT_TRUE(camera.pressed());
  EXPECT_TRUE(Joystick::PointerMove);
  EXPECT_FALSE(Joystick::Isdraging);
  EXPECT_EQ(Joystick::fingerIdJoystick, 7);

  // A second finger lands elsewhere; the next drag reports the last finger in the list.
  touch(2, TouchPhase::Began, {640, 600});
  EXPECT_EQ(Joystick::fingerIdJoystick, 7);  // no stick event this frame
  touch(7, TouchPhase::Moved, {1050, 260});
  EXPECT_TRUE(Joystick::Isdraging);
  EXPECT_EQ(Joystick::fingerIdJoystick, 2);
  EXPECT_FLOAT_EQ(in().stickAxis("CameraX"), 0.5f);
  EXPECT_FLOAT_EQ(in().stickAxis("CameraY"), 0.6f);
  EXPECT_EQ(in().stickAxis("Horizontal"), 0);

  // Holding still is no drag; the flag stays as the last drag left it.
  frame();
  EXPECT_TRUE(Joystick::Isdraging);

  touch(7, TouchPhase::Ended, {1050, 260});
  EXPECT_FALSE(camera.pressed());
  EXPECT_FALSE(Joystick::Isdraging);
  EXPECT_FALSE(Joystick::PointerMove);
  EXPECT_EQ(Joystick::fingerIdJoystick, 2);
  EXPECT_EQ(in().stickAxis("CameraX"), 0);
  EXPECT_EQ(in().stickAxis("CameraY"), 0);
}

TEST_F(JoystickTest, PressClearsIsdragingAndOnlyCameraControlSticksTouchIt) {
  Joystick::Isdraging = true;  // as the fire control leaves it while firing
  touch(0, TouchPhase::Began, {200, 200});
  touch(0, TouchPhase::Moved, {200, 300});
  EXPECT_TRUE(Joystick::Isdraging);  // the movement stick is not a camera control
  EXPECT_FALSE(Joystick::PointerMove);
  EXPECT_FLOAT_EQ(in().stickAxis("Vertical"), 1);
  touch(0, TouchPhase::Ended, {200, 300});
  EXPECT_TRUE(Joystick::Isdraging);

  touch(1, TouchPhase::Began, {1000, 200});
  EXPECT_FALSE(Joystick::Isdraging);
}

TEST_F(JoystickTest, TouchOutsideEveryStickChangesNothing) {
  touch(3, TouchPhase::Began, {640, 400});
  touch(3, TouchPhase::Moved, {1000, 200});  // sliding onto a stick does not press it
  touch(3, TouchPhase::Ended, {1000, 200});
  EXPECT_FALSE(camera.pressed());
  EXPECT_FALSE(move.pressed());
  EXPECT_FALSE(Joystick::PointerMove);
  EXPECT_FALSE(Joystick::Isdraging);
  EXPECT_EQ(Joystick::fingerIdJoystick, -1);
}

TEST_F(JoystickTest, StickTakesTheFingerFromLaterControls) {
  touch(5, TouchPhase::Began, {190, 210});
  EXPECT_TRUE(in().claimed(5));
  touch(6, TouchPhase::Began, {640, 400});
  EXPECT_FALSE(in().claimed(6));
  // A second finger on a held stick is left for the UI.
  touch(8, TouchPhase::Began, {200, 200});
  EXPECT_EQ(move.pointer(), 5);
  EXPECT_FALSE(in().claimed(8));
}

TEST_F(JoystickTest, StickAxesClampToTheRimAndIgnoreTheDeadZone) {
  touch(0, TouchPhase::Began, {202, 201});  // inside the dead zone
  EXPECT_EQ(in().stickAxis("Horizontal"), 0);
  touch(0, TouchPhase::Moved, {600, 200});  // far past the rim
  EXPECT_FLOAT_EQ(in().stickAxis("Horizontal"), 1);
  EXPECT_EQ(move.view().knob, vec2(1, 0));
  EXPECT_TRUE(move.view().pressed);
}

TEST_F(JoystickTest, MouseDrivesAStickWithoutTouchingTheFingerId) {
  system.injectPointer({1000, 200}, 0, PointerAction::Down);
  frame();
  EXPECT_TRUE(Joystick::PointerMove);
  system.injectPointer({1000, 150}, 0, PointerAction::Move);
  frame();
  EXPECT_FLOAT_EQ(in().stickAxis("CameraY"), -0.5f);
  system.injectPointer({1000, 150}, 0, PointerAction::Up);
  frame();
  EXPECT_FALSE(Joystick::PointerMove);
  EXPECT_EQ(Joystick::fingerIdJoystick, -1);
}

TEST_F(JoystickTest, ScriptHoldPressesTheStickUntilReleased) {
  system.setStickAxis("CameraY", 0.5f);
  frame();
  EXPECT_TRUE(camera.pressed());
  EXPECT_TRUE(Joystick::PointerMove);
  EXPECT_FALSE(Joystick::Isdraging);
  EXPECT_EQ(camera.view().knob, vec2(0, 0.5f));
  frame(10);
  EXPECT_FLOAT_EQ(in().stickAxis("CameraY"), 0.5f);
  EXPECT_FALSE(Joystick::Isdraging);  // an unchanged hold is no drag
  system.setStickAxis("CameraY", -0.5f);
  frame();
  EXPECT_TRUE(Joystick::Isdraging);
  EXPECT_EQ(in().touchCount(), 0);  // a script hold is no finger on the screen
  system.setStickAxis("CameraY", 0);
  frame();
  EXPECT_FALSE(camera.pressed());
  EXPECT_FALSE(Joystick::PointerMove);
  EXPECT_EQ(in().stickAxis("CameraY"), 0);
}

// The keyboard thumb shows on the movement stick as a finger would, leaves the camera stick
// alone and gives way to a real finger on the stick.
TEST_F(JoystickTest, KeyboardThumbHoldsTheMovementStickUntilAFingerTakesIt) {
  system.injectKey(Key::D, true);
  frame(15);
  EXPECT_TRUE(move.pressed());
  EXPECT_EQ(move.view().knob, vec2(1, 0));
  EXPECT_FALSE(camera.pressed());
  EXPECT_EQ(in().stickAxis("CameraX"), 0);

  system.injectKey(Key::D, false);
  frame(15);
  EXPECT_FALSE(move.pressed());
  system.injectKey(Key::W, true);
  touch(4, TouchPhase::Began, {200, 250});  // a finger lands while the thumb holds the stick
  touch(4, TouchPhase::Moved, {150, 200});
  EXPECT_FLOAT_EQ(in().stickAxis("Horizontal"), -0.5f);
  EXPECT_EQ(move.pointer(), 4);
}

TEST_F(JoystickTest, AGamepadsRightStickHoldsTheCameraStick) {
  system.injectGamepadAxis("rightx", 0.8f);
  system.injectGamepadAxis("righty", -0.5f);  // SDL's up
  frame();
  EXPECT_TRUE(camera.pressed());
  EXPECT_TRUE(Joystick::PointerMove);
  EXPECT_FLOAT_EQ(in().stickAxis("CameraX"), 0.8f);
  EXPECT_FLOAT_EQ(in().stickAxis("CameraY"), 0.5f);
  EXPECT_FALSE(move.pressed());
  system.injectGamepadAxis("rightx", 0);
  system.injectGamepadAxis("righty", 0);
  frame();
  EXPECT_FALSE(camera.pressed());
  EXPECT_FALSE(Joystick::PointerMove);
}

TEST_F(JoystickTest, HidingAHeldStickLetsGo) {
  touch(0, TouchPhase::Began, {1000, 200});
  ASSERT_TRUE(Joystick::PointerMove);
  camera.gameObject().setActive(false);
  EXPECT_FALSE(Joystick::PointerMove);
  frame();
  EXPECT_EQ(in().stickAxis("CameraY"), 0);
}

// A stick of the cross-platform layer feeds its virtual axes, as the arrow keys do, and leaves
// the joystick axes alone; it lets go on release and when hidden.
TEST_F(JoystickTest, ACrossPlatformStickHoldsTheVirtualAxesWhileHeld) {
  Joystick& pad = addStick("Pad", {640, 200}, 100, "Horizontal", "Vertical", false);
  pad.crossPlatformAxes = true;
  frame();
  touch(3, TouchPhase::Began, {640, 200});
  touch(3, TouchPhase::Moved, {590, 280});
  EXPECT_FLOAT_EQ(in().virtualAxis("Horizontal"), -0.5f);
  EXPECT_FLOAT_EQ(in().virtualAxis("Vertical"), 0.8f);
  EXPECT_EQ(in().stickAxis("Vertical"), 0);
  frame();
  EXPECT_FLOAT_EQ(in().virtualAxis("Vertical"), 0.8f);  // held, not only on the move
  touch(3, TouchPhase::Ended, {590, 280});
  EXPECT_EQ(in().virtualAxis("Vertical"), 0);

  touch(4, TouchPhase::Began, {640, 300});
  ASSERT_FLOAT_EQ(in().virtualAxis("Vertical"), 1);
  pad.gameObject().setActive(false);
  frame();
  EXPECT_EQ(in().virtualAxis("Vertical"), 0);
}

}  // namespace
}  // namespace eng::test
