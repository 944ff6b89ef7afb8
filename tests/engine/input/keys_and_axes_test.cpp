// Keys, the virtual layer and the stick axes: the dinosaur tests keys and both axis families
// separately, so each must move only for its own sources.

#include <cstring>
#include <string>
#include <vector>

#include "input_fixture.h"

namespace eng::test {
namespace {

struct KeyEdges {
  bool held, pressed, released;
};

KeyEdges edgesOf(const Input& in, Key key) {
  return {in.key(key), in.keyDown(key), in.keyUp(key)};
}

void expectEdges(const Input& in, Key key, KeyEdges want, const char* when) {
  const KeyEdges got = edgesOf(in, key);
  EXPECT_EQ(got.held, want.held) << when;
  EXPECT_EQ(got.pressed, want.pressed) << when;
  EXPECT_EQ(got.released, want.released) << when;
}

TEST_F(InputTest, KeyEdgesLastOneFrame) {
  system.injectKey(Key::Space, true);
  frame();
  expectEdges(in(), Key::Space, {true, true, false}, "first frame down");
  frame();
  expectEdges(in(), Key::Space, {true, false, false}, "still held");
  system.injectKey(Key::Space, true);  // auto-repeat changes nothing
  frame();
  expectEdges(in(), Key::Space, {true, false, false}, "repeat");
  system.injectKey(Key::Space, false);
  frame();
  expectEdges(in(), Key::Space, {false, false, true}, "released");
  frame();
  expectEdges(in(), Key::Space, {false, false, false}, "idle");
}

TEST_F(InputTest, TapShorterThanAFrameIsSeenDownThenUp) {
  system.injectKey(Key::E, true);
  system.injectKey(Key::E, false);
  system.injectKey(Key::Q, true);  // queued after the release, so it waits with it
  frame();
  expectEdges(in(), Key::E, {true, true, false}, "tap, first frame");
  EXPECT_FALSE(in().key(Key::Q));
  frame();
  expectEdges(in(), Key::E, {false, false, true}, "tap, second frame");
  EXPECT_TRUE(in().keyDown(Key::Q));
  EXPECT_EQ(system.pendingEvents(), 0u);
}

struct ThumbCase {
  const char* keys;  // held together
  vec2 thumb;        // where the thumb rests, on the round stick
};

// W A S D push a thumb on the movement stick, never the arrow keys' own state; it travels to
// where they point within a quarter of a second and comes back when they let go.
TEST_F(InputTest, WasdMoveAThumbOnTheMovementStickNotTheArrows) {
  const ThumbCase cases[] = {
      {"w", {0, 0.5f}},
      {"w,left shift", {0, 1}},
      {"s", {0, -0.5f}},
      {"a", {-1, 0}},
      {"d", {1, 0}},
      {"w,d", {0.894f, 0.447f}},
      {"w,a,right shift", {-0.707f, 0.707f}},
      {"w,s", {0, 0}},
  };
  for (const ThumbCase& c : cases) {
    std::vector<Key> held;
    for (const char* from = c.keys; *from;) {
      const char* end = std::strchr(from, ',');
      const std::string name = end ? std::string(from, end) : std::string(from);
      held.push_back(keyFromName(name));
      from = end ? end + 1 : from + name.size();
    }
    for (const Key key : held) system.injectKey(key, true);
    frame();
    EXPECT_LT(glm::length(in().keyThumb()), glm::length(c.thumb) + 1e-3f) << c.keys;
    frame(15);
    EXPECT_NEAR(in().stickAxis("Horizontal"), c.thumb.x, 1e-3) << c.keys;
    EXPECT_NEAR(in().stickAxis("Vertical"), c.thumb.y, 1e-3) << c.keys;
    for (const Key arrow : {Key::Up, Key::Down, Key::Left, Key::Right}) {
      EXPECT_FALSE(in().key(arrow)) << c.keys << " reads as " << keyName(arrow);
    }
    for (const Key key : held) system.injectKey(key, false);
    frame(15);
    EXPECT_EQ(in().keyThumb(), vec2(0)) << c.keys;
  }
}

TEST_F(InputTest, KeyNamesReadBothWays) {
  const std::pair<const char*, Key> table[] = {
      {"up", Key::Up},         {"Down", Key::Down},   {"left", Key::Left},
      {"right", Key::Right},   {"space", Key::Space}, {"w", Key::W},
      {"Z", Key::Z},           {"7", Key::Num7},      {"return", Key::Enter},
      {"escape", Key::Escape}, {"f12", Key::F12},     {"left shift", Key::LeftShift}};
  for (const auto& [name, key] : table) {
    EXPECT_EQ(keyFromName(name), key) << name;
    EXPECT_EQ(keyFromName(keyName(key)), key) << name;
  }
  EXPECT_EQ(keyFromName("jump"), Key::None);
  EXPECT_EQ(keyFromName(""), Key::None);
}

TEST_F(InputTest, ArrowKeysDriveTheVirtualAxesQuicklyAndNeverTheSticks) {
  system.injectKey(Key::Up, true);
  system.injectKey(Key::Left, true);
  frame();
  EXPECT_GT(in().virtualAxis("Vertical"), 0);
  frame(6);  // a tenth of a second
  EXPECT_FLOAT_EQ(in().virtualAxis("Vertical"), 1);
  EXPECT_FLOAT_EQ(in().virtualAxis("Horizontal"), -1);
  EXPECT_FLOAT_EQ(in().axis("Vertical"), 1);
  EXPECT_EQ(in().stickAxis("Vertical"), 0);
  EXPECT_EQ(in().stickAxis("Horizontal"), 0);

  // Reversing snaps through the middle instead of easing across it.
  system.injectKey(Key::Up, false);
  system.injectKey(Key::Down, true);
  frame();
  EXPECT_LT(in().virtualAxis("Vertical"), 0);
  system.injectKey(Key::Down, false);
  system.injectKey(Key::Left, false);
  frame(7);
  EXPECT_EQ(in().virtualAxis("Vertical"), 0);
  EXPECT_EQ(in().virtualAxis("Horizontal"), 0);
}

TEST_F(InputTest, ScriptHoldsEachAxisFamilyUntilChanged) {
  system.setStickAxis("Vertical", 0.8f);
  system.setVirtualAxis("Horizontal", -0.5f);
  frame(30);
  EXPECT_FLOAT_EQ(in().stickAxis("Vertical"), 0.8f);
  EXPECT_EQ(in().virtualAxis("Vertical"), 0);
  EXPECT_FLOAT_EQ(in().virtualAxis("Horizontal"), -0.5f);
  EXPECT_EQ(in().stickAxis("Horizontal"), 0);
  system.setStickAxis("Vertical", 0.2f);
  frame();
  EXPECT_FLOAT_EQ(in().stickAxis("Vertical"), 0.2f);
  system.setStickAxis("Vertical", 0);
  system.setVirtualAxis("Horizontal", 0);
  frame();
  EXPECT_EQ(in().stickAxis("Vertical"), 0);
  EXPECT_EQ(in().virtualAxis("Horizontal"), 0);
}

TEST_F(InputTest, VirtualButtonEdgesFromScriptsKeysAndGamepad) {
  system.setVirtualButton("Fire1", true);
  frame();
  EXPECT_TRUE(in().virtualButtonDown("Fire1"));
  EXPECT_TRUE(in().virtualButton("Fire1"));
  frame();
  EXPECT_FALSE(in().virtualButtonDown("Fire1"));
  EXPECT_TRUE(in().virtualButton("Fire1"));
  system.setVirtualButton("Fire1", false);
  frame();
  EXPECT_TRUE(in().virtualButtonUp("Fire1"));
  EXPECT_FALSE(in().virtualButton("Fire1"));

  // Space presses Jump; a second source holding it gives no second edge, and it lets go only
  // when the last source does.
  system.injectKey(Key::Space, true);
  frame();
  EXPECT_TRUE(in().virtualButtonDown("Jump"));
  system.injectGamepadButton("a", true);
  frame();
  EXPECT_FALSE(in().virtualButtonDown("Jump"));
  system.injectKey(Key::Space, false);
  frame();
  EXPECT_TRUE(in().virtualButton("Jump"));
  EXPECT_FALSE(in().virtualButtonUp("Jump"));
  system.injectGamepadButton("a", false);
  frame();
  EXPECT_TRUE(in().virtualButtonUp("Jump"));
  EXPECT_FALSE(in().virtualButton("unknown"));
}

TEST_F(InputTest, GamepadSticksFeedStickAxesWithUpPositive) {
  system.injectGamepadAxis("lefty", -0.9f);  // pushed up
  system.injectGamepadAxis("rightx", 0.5f);
  system.injectGamepadAxis("leftx", 0.1f);  // inside the dead zone
  frame();
  EXPECT_FLOAT_EQ(in().stickAxis("Vertical"), 0.9f);
  EXPECT_FLOAT_EQ(in().virtualAxis("Vertical"), 0.9f);
  EXPECT_FLOAT_EQ(in().stickAxis("CameraX"), 0.5f);
  EXPECT_EQ(in().stickAxis("Horizontal"), 0);
  system.releaseAll();
  frame();
  EXPECT_EQ(in().stickAxis("Vertical"), 0);
}

TEST_F(InputTest, AnyKeyCountsKeysButtonsAndFingers) {
  frame();
  EXPECT_FALSE(in().anyKey());
  system.injectTouch(0, TouchPhase::Began, {10, 10});
  frame();
  EXPECT_TRUE(in().anyKey());
  EXPECT_TRUE(in().anyKeyDown());
  frame();
  EXPECT_TRUE(in().anyKey());
  EXPECT_FALSE(in().anyKeyDown());
  system.injectTouch(0, TouchPhase::Ended, {10, 10});
  frame();
  EXPECT_FALSE(in().anyKey());  // the lifted finger is still listed, as Ended
  EXPECT_EQ(in().touchCount(), 1);
  system.injectPointer({5, 5}, 1, PointerAction::Down);
  frame();
  EXPECT_TRUE(in().anyKey());
  system.injectPointer({5, 5}, 1, PointerAction::Up);
  system.injectKey(Key::F3, true);
  frame(2);
  EXPECT_TRUE(in().anyKey());
  system.injectKey(Key::F3, false);
  frame();
  EXPECT_FALSE(in().anyKey());

  // A gamepad stick pushed out of its dead zone is held; resting inside it is not.
  system.injectGamepadAxis("lefty", -0.1f);
  frame();
  EXPECT_FALSE(in().anyKey());
  system.injectGamepadAxis("leftx", 0.6f);
  frame();
  EXPECT_TRUE(in().anyKey());
  system.injectGamepadAxis("leftx", 0);
  system.injectGamepadAxis("righty", 0.9f);
  frame();
  EXPECT_TRUE(in().anyKey());
}

TEST_F(InputTest, InputOfTheCurrentWorldAndAnIdleFallback) {
  system.injectKey(Key::Left, true);
  frame();
  EXPECT_TRUE(input().key(Key::Left));
  const WorldHandle bare = makeWorld();  // the newest world is current and has no input system
  EXPECT_FALSE(input().key(Key::Left));
}

}  // namespace
}  // namespace eng::test
