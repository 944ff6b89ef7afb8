// SDL events become engine input events: names, y-up pixel positions, touch and gamepad values.

#include "engine/platform/sdl_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace eng {
namespace {

// With a height of 720, a y of 700 measured down from the top becomes 20 measured up from the
// bottom. A scale of 1 makes a window unit equal to a drawable pixel, so tests that need other
// sizes pass their own.
const glm::ivec2 kDrawable{1280, 720};
const glm::vec2 kScale{1.0f, 1.0f};

// The event is value-initialised, so the fields a test does not set are zero instead of stack
// garbage that the translator might read.
SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

TEST(SdlEvents, KeysUseTheScriptNames) {
  struct Case {
    SDL_Keycode sym;
    const char* name;
  };
  const Case cases[] = {{SDLK_UP, "up"},       {SDLK_DOWN, "down"},    {SDLK_LEFT, "left"},
                        {SDLK_RIGHT, "right"}, {SDLK_SPACE, "space"},  {SDLK_w, "w"},
                        {SDLK_F11, "f11"},     {SDLK_ESCAPE, "escape"}};
  for (const Case& c : cases) {
    InputEvent out;
    ASSERT_TRUE(translateSdlEvent(key(SDL_KEYDOWN, c.sym), kDrawable, kScale, out));
    EXPECT_EQ(out.type, InputEventType::KeyDown);
    EXPECT_EQ(out.name, c.name);
  }
  // A key-up that carries the repeat flag shows that the flag is copied from the event whatever
  // the event type.
  InputEvent out;
  ASSERT_TRUE(translateSdlEvent(key(SDL_KEYUP, SDLK_a, true), kDrawable, kScale, out));
  EXPECT_EQ(out.type, InputEventType::KeyUp);
  EXPECT_TRUE(out.repeat);
}

TEST(SdlEvents, PointerPositionsAreDrawablePixelsFromTheBottomLeft) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 20;
  InputEvent out;
  // The scale is applied before the flip: 20 window units down become 40 pixels, and 1440 - 40
  // gives 1400 up from the bottom. Flipping first would mix window units with pixels.
  ASSERT_TRUE(translateSdlEvent(e, {2560, 1440}, {2.0f, 2.0f}, out));  // a high-DPI window
  EXPECT_EQ(out.type, InputEventType::MouseDown);
  EXPECT_EQ(out.button, 1);
  EXPECT_EQ(out.position, glm::vec2(200, 1440 - 40));

  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 10;
  move.motion.y = 700;
  move.motion.xrel = 3;
  move.motion.yrel = 4;  // SDL: down the screen
  // The same output object is passed again, so position and delta have to be overwritten and not
  // left from the button press. Here y is 720 - 700 = 20, and the downward movement of 4 turns
  // into -4.
  ASSERT_TRUE(translateSdlEvent(move, kDrawable, kScale, out));
  EXPECT_EQ(out.position, glm::vec2(10, 20));
  EXPECT_EQ(out.delta, glm::vec2(3, -4));

  // Only the device id changes from the accepted event above, so the refusal can come from nothing
  // else.
  move.motion.which = SDL_TOUCH_MOUSEID;  // a touch SDL also reports as a mouse
  EXPECT_FALSE(translateSdlEvent(move, kDrawable, kScale, out));
}

TEST(SdlEvents, TouchesAndGamepads) {
  SDL_Event touch{};
  touch.type = SDL_FINGERMOTION;
  touch.tfinger.fingerId = 7;
  touch.tfinger.x = 0.25f;
  touch.tfinger.y = 0.75f;
  touch.tfinger.dx = 0.5f;
  touch.tfinger.pressure = 0.8f;
  InputEvent out;
  // SDL gives finger positions as fractions of the window from the top left. So x is 0.25 * 1280 =
  // 320, y is (1 - 0.75) * 720 = 180, and a dx of 0.5 is 640 pixels.
  ASSERT_TRUE(translateSdlEvent(touch, kDrawable, kScale, out));
  EXPECT_EQ(out.type, InputEventType::TouchMove);
  EXPECT_EQ(out.finger, 7);
  EXPECT_EQ(out.position, glm::vec2(320, 180));
  EXPECT_EQ(out.delta, glm::vec2(640, 0));
  EXPECT_FLOAT_EQ(out.pressure, 0.8f);

  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.which = 3;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  // This is the lowest 16-bit value, one further from zero than the highest. Dividing it by 32767
  // alone would give slightly less than -1, which the float comparison below would refuse.
  axis.caxis.value = -32768;
  ASSERT_TRUE(translateSdlEvent(axis, kDrawable, kScale, out));
  EXPECT_EQ(out.type, InputEventType::GamepadAxis);
  EXPECT_EQ(out.name, "leftx");
  EXPECT_EQ(out.gamepad, 3);
  EXPECT_FLOAT_EQ(out.value, -1.0f);

  SDL_Event button{};
  button.type = SDL_CONTROLLERBUTTONDOWN;
  button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  ASSERT_TRUE(translateSdlEvent(button, kDrawable, kScale, out));
  EXPECT_EQ(out.type, InputEventType::GamepadButtonDown);
  EXPECT_EQ(out.name, "a");
}

TEST(SdlEvents, QuitResizeAndIgnoredEvents) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  InputEvent out;
  ASSERT_TRUE(translateSdlEvent(quit, kDrawable, kScale, out));
  EXPECT_EQ(out.type, InputEventType::Quit);
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  // The event's own size fields stay zero, so the expected 800 by 600 can only come from the
  // drawable size passed in.
  ASSERT_TRUE(translateSdlEvent(resize, {800, 600}, kScale, out));
  EXPECT_EQ(out.type, InputEventType::WindowResized);
  EXPECT_EQ(out.size, glm::ivec2(800, 600));
  SDL_Event other{};
  // A clipboard change is not turned into an input event, so the translator returns false and the
  // caller has to ignore the output.
  other.type = SDL_CLIPBOARDUPDATE;
  EXPECT_FALSE(translateSdlEvent(other, kDrawable, kScale, out));
}

}  // namespace
}  // namespace eng
